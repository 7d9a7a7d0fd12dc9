// The base of the program's lists: a standard list box or drop-down list whose items the program
// draws, each as an optional picture and a text. The texts stay where screen readers and automation
// read them; the control says how each item looks, the base draws it.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>

#include "vcl/Control.h"
#include "vcl/Glyph.h"

class TOwnerDrawnList : public TWinControl {
public:
    // The questions a list box and a combo box both answer, each with messages of its own.
    struct ItemMessages {
        UINT count;
        UINT current;
        UINT textLength;
        UINT text;
    };
    static constexpr ItemMessages kListBox{LB_GETCOUNT, LB_GETCURSEL, LB_GETTEXTLEN, LB_GETTEXT};
    static constexpr ItemMessages kComboBox{CB_GETCOUNT, CB_GETCURSEL, CB_GETLBTEXTLEN, CB_GETLBTEXT};

    int Count() const;
    // The selected item's index; -1 when none is selected.
    int ItemIndex() const;
    // The item's text; empty for an index that has no item.
    virtual std::wstring Item(int index) const;

protected:
    // `action` is the notification the control acts on (LBN_SELCHANGE, LBN_DBLCLK, CBN_SELCHANGE...).
    TOwnerDrawnList(TComponent* owner, TWinControl* parent, const ItemMessages& messages, WORD action);

    // How one item looks; its text is Item(index). Offsets are from the item's left edge.
    struct ItemLook {
        const TGlyph* picture = nullptr;  // drawn centred in the row's height; none when empty
        int pictureLeft = 0;
        int textLeft = 0;
    };
    virtual ItemLook LookOf(std::size_t index) const = 0;
    // The item's name, as it is drawn: its text, Item(index), unless the control keeps it otherwise.
    virtual std::wstring ItemName(std::size_t index) const;
    // How many items the control holds; an item the list still counts past them is drawn empty.
    virtual std::size_t ItemsHeld() const = 0;
    // `index` as an index of the items held; nullopt where it names none of them.
    std::optional<std::size_t> HeldItem(int index) const;
    // The selected item among those held; nullopt when none is selected.
    std::optional<std::size_t> SelectedItem() const { return HeldItem(ItemIndex()); }
    // The control's answer to its notification.
    virtual void Act() = 0;

    // The height of a row designed `designHeight` pixels tall at 96 dpi: scaled, and never less than
    // a line of the list's font.
    int RowHeight(int designHeight) const;

    // Turns the list's drawing off for one scope, for a refill, and has it drawn whole afterwards.
    class RedrawOff {
    public:
        explicit RedrawOff(const TWinControl& list);
        ~RedrawOff();
        RedrawOff(const RedrawOff&) = delete;
        RedrawOff& operator=(const RedrawOff&) = delete;

    private:
        HWND list_;
    };

private:
    bool Command(WORD code) override;
    bool DrawItem(const DRAWITEMSTRUCT& item) override;

    const ItemMessages& messages_;
    WORD action_;
};
