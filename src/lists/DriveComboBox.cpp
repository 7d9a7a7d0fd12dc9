#include "lists/DriveComboBox.h"

#include "lists/DirectoryListBox.h"
#include "platform/Paths.h"

TDriveComboBox::TDriveComboBox(TComponent* owner, TWinControl* parent, const RECT& bounds, const FontDescription& font,
                               const DriveSource& drives)
    : TOwnerDrawnList(owner, parent, kComboBox, CBN_SELCHANGE)
{
    CreateHandle(
        {"COMBOBOX", true},
        WS_VISIBLE | WS_TABSTOP | WS_GROUP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, 0,
        bounds);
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
        const char* picture = DrivePictureName(drive.type);
        pictures_.try_emplace(picture, picture, 1);
        drives_.push_back(std::move(drive));
    }
    SendMessageA(Handle(), CB_SETCURSEL, static_cast<WPARAM>(current), 0);
}

void TDriveComboBox::Act()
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

TOwnerDrawnList::ItemLook TDriveComboBox::LookOf(std::size_t index) const
{
    const TGlyph& picture = pictures_.at(DrivePictureName(drives_[index].type));
    return ItemLook{&picture, kPictureLeft, picture.Width() + kTextAfterPicture};
}
