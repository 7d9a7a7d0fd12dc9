// Reading the items of a standard list box or combo box, which answer the same questions with
// messages of their own.
#pragma once

#include <windows.h>

#include <string>

struct ItemMessages {
    UINT count;
    UINT current;
    UINT textLength;
    UINT text;
};
inline constexpr ItemMessages kListBoxItems{LB_GETCOUNT, LB_GETCURSEL, LB_GETTEXTLEN, LB_GETTEXT};
inline constexpr ItemMessages kComboBoxItems{CB_GETCOUNT, CB_GETCURSEL, CB_GETLBTEXTLEN, CB_GETLBTEXT};

inline int ItemCount(HWND control, const ItemMessages& messages)
{
    return static_cast<int>(SendMessageA(control, messages.count, 0, 0));
}

// The selected item's index; -1 when none is selected.
inline int CurrentItem(HWND control, const ItemMessages& messages)
{
    return static_cast<int>(SendMessageA(control, messages.current, 0, 0));
}

// The item's text; empty for an index that has no item.
inline std::string ItemText(HWND control, const ItemMessages& messages, int index)
{
    constexpr LRESULT kError = -1;  // LB_ERR and CB_ERR alike
    LRESULT length = SendMessageA(control, messages.textLength, static_cast<WPARAM>(index), 0);
    if (length == kError)
        return {};
    std::string text(static_cast<size_t>(length) + 1, '\0');
    length = SendMessageA(control, messages.text, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(length == kError ? 0 : static_cast<size_t>(length));
    return text;
}
