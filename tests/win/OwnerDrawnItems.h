// Looking at what an owner-drawn list draws: one item is drawn, as the system asks for it, into a
// bitmap of the test's own, and compared with the program's pictures as the resources hold them.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "Pixels.h"

namespace owner_drawn {

using testing_support::FirstInkColumn;
using testing_support::Pixels;

// A bitmap resource of the program.
inline Pixels LoadPicture(const char* resource)
{
    return testing_support::ResourcePicture(resource);
}

// Item `index` of `control` drawn by the control itself in a rectangle `width` x `height`, sent to
// its parent as the system sends it.
inline Pixels DrawItem(HWND control, UINT controlType, int index, int width, int height, UINT state = 0)
{
    return testing_support::DrawnPixels(width, height, [&](HDC dc) {
        DRAWITEMSTRUCT item{};
        item.CtlType = controlType;
        item.CtlID = static_cast<UINT>(GetDlgCtrlID(control));
        item.itemID = static_cast<UINT>(index);
        item.itemAction = ODA_DRAWENTIRE;
        item.itemState = state;
        item.hwndItem = control;
        item.hDC = dc;
        item.rcItem = {0, 0, width, height};
        SendMessageA(GetParent(control), WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
    });
}

// The pixels where `drawn` differs from `picture` placed at (left, top), its bottom-left pixel's
// colour standing for `background`.
inline int PictureMismatches(const Pixels& drawn, const Pixels& picture, int left, int top, COLORREF background)
{
    if (picture.colours.empty())
        return -1;
    const COLORREF transparent = picture.At(0, picture.height - 1);
    int mismatches = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const int dx = left + x, dy = top + y;
            if (dx < 0 || dy < 0 || dx >= drawn.width || dy >= drawn.height) {
                ++mismatches;
                continue;
            }
            const COLORREF expected = picture.At(x, y) == transparent ? background : picture.At(x, y);
            mismatches += drawn.At(dx, dy) != expected;
        }
    }
    return mismatches;
}

// `text` as a list draws an item's text: in the control's font, from `left` pixels, on one line,
// centred in the row's height, "&" as itself, on the window colour.
inline Pixels TextAsDrawn(HWND control, const std::wstring& text, int left, int width, int height)
{
    return testing_support::DrawnPixels(width, height, [&](HDC dc) {
        RECT rect{0, 0, width, height};
        FillRect(dc, &rect, GetSysColorBrush(COLOR_WINDOW));
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        RECT textRect{left, 0, width, height};
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &textRect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        SelectObject(dc, old);
    });
}

// The pixels of the columns from `left` on, row by row: where an item's text stands.
inline std::vector<COLORREF> ColumnsFrom(const Pixels& pixels, int left)
{
    std::vector<COLORREF> columns;
    for (int y = 0; y < pixels.height; ++y)
        for (int x = left; x < pixels.width; ++x)
            columns.push_back(pixels.At(x, y));
    return columns;
}

}  // namespace owner_drawn
