// What every owner-drawn item of the file controls begins with.
#pragma once

#include <windows.h>

// A change of focus alone draws the focus rectangle and is done (false); otherwise the item's background
// is filled, in the highlight colour when selected, and its content is still to be drawn (true).
inline bool BeginOwnerDrawnItem(const DRAWITEMSTRUCT& item)
{
    if (item.itemAction == ODA_FOCUS) {
        DrawFocusRect(item.hDC, &item.rcItem);
        return false;
    }
    bool selected = item.itemState & ODS_SELECTED;
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    return true;
}
