#include "platform/ShellIconAtSize.h"

#include <commctrl.h>
#include <commoncontrols.h>
#include <shlobj.h>

#include <cstdint>
#include <vector>

#include "platform/LateBound.h"
#include "platform/Paths.h"
#include "platform/ShellItems.h"

namespace {

// Where the handler says the icon is, and how to read it from there.
struct HandlersLocation {
    wchar_t file[MAX_PATH] = L"";
    int index = 0;
    UINT flags = 0;  // GIL_NOTFILENAME, GIL_SIMULATEDOC...
};

// The icon at `location` read at `size`, as the shell reads it for a handler that leaves the reading to
// its caller; the flags ask for what the handler wants done with it (a document page drawn around it).
UniqueIcon IconAtLocation(const HandlersLocation& location, int size)
{
    HICON icon = nullptr;
    if (late::SHDefExtractIconW(location.file, location.index, location.flags, &icon, nullptr,
                                MAKELONG(size, GetSystemMetrics(SM_CXSMICON))) != S_OK)
        return UniqueIcon();
    return UniqueIcon(icon);
}

// The icon's colour image and mask drawn side by side at `size`: the same for two icons of one picture.
std::vector<std::uint32_t> Drawing(HICON icon, int size)
{
    BITMAPINFO format{};
    format.bmiHeader = {sizeof format.bmiHeader, 2 * size, -size, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const UniqueBitmap bitmap(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    const UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    if (!bitmap || !dc)
        return {};
    {
        ScopedSelectObject selected(dc.get(), bitmap.get());
        DrawIconEx(dc.get(), 0, 0, icon, size, size, 0, nullptr, DI_IMAGE);
        DrawIconEx(dc.get(), size, 0, icon, size, size, 0, nullptr, DI_MASK);
        GdiFlush();
    }
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    return std::vector<std::uint32_t>(pixels, pixels + 2 * size * size);
}

// The item's icon in the system image list of `size` pixels, the lists the shell's own views draw
// from; none where no list is of that size.
UniqueIcon SystemImageListIcon(PCIDLIST_ABSOLUTE item, int size)
{
    SHFILEINFOW info{};
    if (!late::SHGetFileInfoW(reinterpret_cast<LPCWSTR>(item), 0, &info, sizeof info, SHGFI_PIDL | SHGFI_SYSICONINDEX))
        return UniqueIcon();
    for (int list : {SHIL_SMALL, SHIL_LARGE, SHIL_EXTRALARGE, SHIL_JUMBO}) {
        UniqueCom<IImageList> images;
        if (FAILED(late::SHGetImageList(list, COM_PPV_ARGS(images))) || !images)
            continue;
        int width = 0;
        int height = 0;
        if (FAILED(images->GetIconSize(&width, &height)) || width != size)
            continue;
        HICON icon = nullptr;
        if (SUCCEEDED(images->GetIcon(info.iIcon, ILD_TRANSPARENT, &icon)))
            return UniqueIcon(icon);
    }
    return UniqueIcon();
}

}  // namespace

struct ShellIcons::Asked {
    UniqueItemIdList item;
    UniqueCom<IExtractIconW> handler;
    HandlersLocation location;
    bool located = false;
};

ShellIcons::ShellIcons(const std::wstring& widePath) : asked_(std::make_unique<Asked>())
{
    // The shell's parser takes no `\\?\` path, and past MAX_PATH it may make an item of a path it has
    // cut short: such a file has no item to ask.
    const LongForm path = LongFormOf(widePath);
    if (path.path.size() >= MAX_PATH)
        return;
    asked_->item = ItemListOf(path);
    if (!asked_->item)
        return;
    asked_->handler = IconHandlerOf(asked_->item.get());
    // S_FALSE: the handler names no icon, and the shell shows its default one.
    asked_->located =
        asked_->handler && asked_->handler->GetIconLocation(GIL_FORSHELL, asked_->location.file, MAX_PATH,
                                                            &asked_->location.index, &asked_->location.flags) == S_OK;
}

ShellIcons::~ShellIcons() = default;

// The icon as the item's icon handler gives it at `size`; it may be of another size.
UniqueIcon ShellIcons::HandlerIcon(int size) const
{
    if (!asked_->located)
        return UniqueIcon();
    const HandlersLocation& location = asked_->location;
    HICON drawn = nullptr;
    const HRESULT extracted = asked_->handler->Extract(location.file, static_cast<UINT>(location.index), &drawn,
                                                       nullptr, MAKELONG(size, GetSystemMetrics(SM_CXSMICON)));
    if (extracted == S_FALSE)
        return IconAtLocation(location, size);
    UniqueIcon own(drawn);
    if (FAILED(extracted))
        own.reset();
    const int ownSize = IconWidth(own.get());
    if (ownSize == size || ownSize == 0)
        return own;
    // A handler that draws at a size of its own, not the one asked for (Wine's gives the system's large
    // icon at any size). Where its location is a file and index (no GIL_NOTFILENAME) whose icon at the
    // handler's size is the very picture the handler drew, the same icon is read at the size asked; a
    // location that names another picture (Wine's for its default icons) is not the handler's drawing.
    if (!(location.flags & GIL_NOTFILENAME)) {
        const UniqueIcon same = IconAtLocation(location, ownSize);
        if (same && Drawing(same.get(), ownSize) == Drawing(own.get(), ownSize)) {
            if (UniqueIcon read = IconAtLocation(location, size))
                return read;
        }
    }
    return own;
}

UniqueIcon ShellIcons::AtSize(int size) const
{
    if (!asked_->item)
        return UniqueIcon();
    UniqueIcon drawn = HandlerIcon(size);
    if (IconWidth(drawn.get()) == size)
        return drawn;
    // A handler that draws at a size of its own (Wine's, for the shell's default icons) leaves the size
    // to the lists the shell's views draw from.
    UniqueIcon listed = SystemImageListIcon(asked_->item.get(), size);
    return listed ? std::move(listed) : std::move(drawn);
}

UniqueIcon ShellIconAtSize(const std::wstring& widePath, int size)
{
    return ShellIcons(widePath).AtSize(size);
}

int IconWidth(HICON icon)
{
    ICONINFO parts{};
    if (!icon || !GetIconInfo(icon, &parts))
        return 0;
    // Both bitmaps are copies made for us.
    const UniqueBitmap colour(parts.hbmColor);
    const UniqueBitmap mask(parts.hbmMask);
    BITMAP size{};
    GetObjectW(colour ? colour.get() : mask.get(), sizeof size, &size);
    return size.bmWidth;
}
