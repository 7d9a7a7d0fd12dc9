#include "lists/DriveComboBox.h"

#include "lists/DirectoryListBox.h"
#include "platform/AnsiText.h"
#include "platform/Handles.h"
#include "platform/Paths.h"
#include "vcl/ItemList.h"
#include "vcl/OwnerDrawnItem.h"

TDriveComboBox::TDriveComboBox(TComponent* owner, TWinControl* parent, const RECT& bounds, const FontDescription& font,
                               const DriveSource& drives)
    : TWinControl(owner, parent)
{
    CreateHandle({"COMBOBOX", true},
                 WS_VISIBLE | WS_TABSTOP | WS_GROUP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED |
                     CBS_HASSTRINGS,
                 0, bounds);
    SetFont(font);
    SendMessageA(Handle(), CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), kItemHeight);  // the closed field
    SendMessageA(Handle(), CB_SETITEMHEIGHT, 0, kItemHeight);                        // the list's items
    // A combo box's window height beyond its closed field is the room of its open list: set once the
    // field has its final height, for the list's border and its items.
    SetBounds(bounds.left, bounds.top, bounds.right - bounds.left, Height() + kVisibleItems * kItemHeight + 2);

    drive_ = DriveLetterOf(CurrentDirectory());
    int current = -1;
    for (DriveEntry& drive : drives()) {
        if (!IsListedDriveType(drive.type))
            continue;
        std::string text = DriveItemText(drive);
        LRESULT index = SendMessageA(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        if (drive.letter == drive_)
            current = static_cast<int>(index);
        drives_.push_back(std::move(drive));
    }
    SendMessageA(Handle(), CB_SETCURSEL, static_cast<WPARAM>(current), 0);
}

int TDriveComboBox::Count() const
{
    return ItemCount(Handle(), kComboBoxItems);
}

int TDriveComboBox::ItemIndex() const
{
    return CurrentItem(Handle(), kComboBoxItems);
}

std::string TDriveComboBox::Item(int index) const
{
    return ItemText(Handle(), kComboBoxItems, index);
}

void TDriveComboBox::Change()
{
    int index = ItemIndex();
    if (index < 0 || static_cast<size_t>(index) >= drives_.size())
        return;
    char letter = drives_[static_cast<size_t>(index)].letter;
    if (letter == drive_)
        return;
    // The selector shows the drive chosen even when the folder list cannot enter it.
    drive_ = letter;
    if (DirList)
        DirList->SetDrive(letter);
}

std::optional<LRESULT> TDriveComboBox::HandleNotification(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && HIWORD(wParam) == CBN_SELCHANGE) {
        Change();
        return 0;
    }
    if (message == WM_DRAWITEM) {
        DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    }
    return std::nullopt;
}

const TGlyph& TDriveComboBox::Picture(UINT type) const
{
    switch (type) {
    case DRIVE_REMOVABLE:
        return floppy_;
    case DRIVE_REMOTE:
        return network_;
    case DRIVE_CDROM:
        return cdrom_;
    case DRIVE_RAMDISK:
        return ram_;
    default:
        return hard_;
    }
}

void TDriveComboBox::DrawItem(const DRAWITEMSTRUCT& item)
{
    HDC dc = item.hDC;
    RECT rect = item.rcItem;
    bool selected = item.itemState & ODS_SELECTED;
    if (!BeginOwnerDrawnItem(item))
        return;
    if (item.itemID < drives_.size()) {
        const TGlyph& picture = Picture(drives_[item.itemID].type);
        picture.Draw(dc, rect.left + kPictureLeft, rect.top + (rect.bottom - rect.top - picture.Height()) / 2);

        // In the wide form: the ANSI form would be read in the font's character set, not the ANSI
        // code page (a name in UTF-8 would show as its bytes).
        std::wstring text = WideFromAnsi(Item(static_cast<int>(item.itemID)));
        RECT textRect = rect;
        textRect.left += picture.Width() + kTextAfterPicture;
        ScopedSelectObject font(dc, Font().Handle());
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &textRect,
                  DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    if (item.itemState & ODS_FOCUS)
        DrawFocusRect(dc, &rect);
}
