/*
 * Draws an icon from two bitmaps, a colour image and a one-bit mask, each filled through a memory
 * DC of its own. The inner blocks end the selections before CreateIconIndirect reads the bitmaps.
 * It copies them, so they can go on return, while the icon is the caller's to destroy.
 */
#include "TestIcons.h"

#include "platform/Handles.h"

namespace testing_support {

HICON MakeTestIcon(int width, int height, COLORREF colour)
{
    ScopedWindowDc screen(nullptr);
    UniqueBitmap image(CreateCompatibleBitmap(screen.get(), width, height));
    UniqueBitmap mask(CreateBitmap(width, height, 1, 1, nullptr));
    {
        UniqueMemoryDc dc(CreateCompatibleDC(screen.get()));
        ScopedSelectObject selected(dc.get(), image.get());
        RECT all{0, 0, width, height};
        FillRect(dc.get(), &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        UniqueBrush brush(CreateSolidBrush(colour));
        // FillRect leaves out the right and bottom edges: at 16 x 16 this fills 1 to 14, 14 pixels
        // each way.
        RECT inner{1, 1, width - 1, height - 1};
        FillRect(dc.get(), &inner, brush.get());
    }
    {
        UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
        ScopedSelectObject selected(dc.get(), mask.get());
        RECT all{0, 0, width, height};
        FillRect(dc.get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));  // transparent
        RECT inner{1, 1, width - 1, height - 1};
        FillRect(dc.get(), &inner, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }
    ICONINFO info{TRUE, 0, 0, mask.get(), image.get()};
    return CreateIconIndirect(&info);
}

}  // namespace testing_support
