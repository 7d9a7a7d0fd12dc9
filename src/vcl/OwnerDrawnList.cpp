/*
 * Answers questions about a list by sending the control the messages in its table, so the same
 * code serves list boxes and combo boxes. Painting goes item by item through DrawItem, which asks
 * the derived class for the look and name of an item. Indexes from the control are checked against
 * ItemsHeld() before they reach LookOf, since the two counts can differ.
 */
#include "vcl/OwnerDrawnList.h"

#include <algorithm>

#include "platform/Handles.h"
#include "vcl/TextInOwnLetters.h"

// The message table is kept by reference, so it must outlive the control.
TOwnerDrawnList::TOwnerDrawnList(TComponent* owner, TWinControl* parent, const ItemMessages& messages, WORD action)
    : TWinControl(owner, parent), messages_(messages), action_(action)
{
}

int TOwnerDrawnList::RowHeight(int designHeight) const
{
    // Declared before the font selection, so the old font is selected back before the DC is
    // deleted.
    UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    ScopedSelectObject font(dc.get(), Font().Handle());
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc.get(), &metrics);
    return std::max(Scaled(designHeight), static_cast<int>(metrics.tmHeight));
}

int TOwnerDrawnList::Count() const
{
    return static_cast<int>(SendMessageW(Handle(), messages_.count, 0, 0));
}

int TOwnerDrawnList::ItemIndex() const
{
    return static_cast<int>(SendMessageW(Handle(), messages_.current, 0, 0));
}

std::optional<std::size_t> TOwnerDrawnList::HeldItem(int index) const
{
    // The -1 of an empty selection ends here as nullopt.
    if (index < 0 || static_cast<std::size_t>(index) >= ItemsHeld())
        return std::nullopt;
    return static_cast<std::size_t>(index);
}

std::wstring TOwnerDrawnList::Item(int index) const
{
    constexpr LRESULT kError = -1;  // LB_ERR and CB_ERR alike
    LRESULT length = SendMessageW(Handle(), messages_.textLength, static_cast<WPARAM>(index), 0);
    if (length == kError)
        return {};
    // One more for the terminating NUL: "abc" gives length 3, a buffer of 4, and is cut back to 3.
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    length = SendMessageW(Handle(), messages_.text, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(length == kError ? 0 : static_cast<size_t>(length));
    return text;
}

std::wstring TOwnerDrawnList::ItemName(std::size_t index) const
{
    return Item(static_cast<int>(index));
}

bool TOwnerDrawnList::Command(WORD code)
{
    if (code != action_)
        return false;
    Act();
    return true;
}

bool TOwnerDrawnList::DrawItem(const DRAWITEMSTRUCT& item)
{
    HDC dc = item.hDC;
    const RECT& rect = item.rcItem;
    // A change of focus alone only draws the focus rectangle.
    if (item.itemAction == ODA_FOCUS) {
        // Drawn by XOR, so the same call shows the rectangle and, the next time, removes it.
        DrawFocusRect(dc, &rect);
        return true;
    }
    bool selected = item.itemState & ODS_SELECTED;
    FillRect(dc, &rect, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    // An empty list reports item -1, here 4294967295, which fails this test.
    if (item.itemID < ItemsHeld()) {
        ItemLook look = LookOf(item.itemID);
        if (look.picture && *look.picture)
            look.picture->Draw(dc, rect.left + look.pictureLeft,
                               rect.top + (rect.bottom - rect.top - look.picture->Height()) / 2);
        std::wstring text = ItemName(item.itemID);
        RECT textRect = rect;
        textRect.left += look.textLeft;
        ScopedSelectObject font(dc, Font().Handle());
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        DrawTextInOwnLetters(dc, text, textRect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    if (item.itemState & ODS_FOCUS)
        DrawFocusRect(dc, &rect);
    return true;
}

TOwnerDrawnList::RedrawOff::RedrawOff(const TWinControl& list) : list_(list.Handle())
{
    SendMessageW(list_, WM_SETREDRAW, FALSE, 0);
}

TOwnerDrawnList::RedrawOff::~RedrawOff()
{
    SendMessageW(list_, WM_SETREDRAW, TRUE, 0);
    // Changes made while drawing was off were not painted, so the whole list is invalidated.
    InvalidateRect(list_, nullptr, TRUE);
}
