#include "lists/DriveComboBox.h"

#include <cwctype>

#include "lists/DirectoryListBox.h"
#include "platform/Paths.h"

TDriveComboBox::TDriveComboBox(TComponent* owner, TWinControl* parent, const RECT& bounds, const FontDescription& font,
                               const DriveSource& drives)
    : TOwnerDrawnList(owner, parent, kComboBox, CBN_SELCHANGE)
{
    CreateHandle(
        {L"COMBOBOX", true},
        WS_VISIBLE | WS_TABSTOP | WS_GROUP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, 0,
        bounds);
    SetFont(font);
    LayOutHeights();

    drive_ = DriveLetterOf(CurrentFolder());
    int current = -1;
    for (DriveEntry& drive : drives()) {
        if (!IsListedDriveType(drive.type))
            continue;
        const std::wstring text = DriveItemText(drive);
        LRESULT index = SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        if (drive.letter == drive_)
            current = static_cast<int>(index);
        const char* picture = DrivePictureName(drive.type);
        pictures_.try_emplace(picture, picture, 1).first->second.ScaleTo(Dpi());
        drives_.push_back(std::move(drive));
    }
    SendMessageW(Handle(), CB_SETCURSEL, static_cast<WPARAM>(current), 0);
}

void TDriveComboBox::ScaleChanged()
{
    LayOutHeights();
    for (auto& [name, picture] : pictures_)
        picture.ScaleTo(Dpi());
}

void TDriveComboBox::LayOutHeights()
{
    const int rowHeight = RowHeight(kItemHeight);
    SendMessageW(Handle(), CB_SETITEMHEIGHT, 0, rowHeight);  // the list's items
    // The closed field stands as tall as the design's selector at every DPI, whatever the frame the
    // system draws round it: its item is given what the frame leaves (13 at 96 dpi).
    SendMessageW(Handle(), CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), rowHeight);
    const RECT place = ScaledBounds();
    const int fieldHeight = place.bottom - place.top;
    if (int frame = Height() - rowHeight; fieldHeight - frame >= rowHeight)
        SendMessageW(Handle(), CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), fieldHeight - frame);
    // A combo box's window height beyond its closed field is the room of its open list: set once the
    // field has its final height, for the list's border and its items.
    SetBounds(place.left, place.top, place.right - place.left, Height() + kVisibleItems * rowHeight + 2);
}

void TDriveComboBox::Act()
{
    const std::optional<std::size_t> index = SelectedItem();
    if (!index)
        return;
    char letter = drives_[*index].letter;
    if (letter == drive_)
        return;
    // The selector shows the drive chosen even when the folder list cannot enter it.
    drive_ = letter;
    if (DirList)
        DirList->SetDrive(letter);
}

void TDriveComboBox::ShowDriveOf(const std::wstring& folder)
{
    const std::wstring plain = PlainPath(folder);
    const wchar_t first = plain.size() >= 2 && plain[1] == L':' ? static_cast<wchar_t>(std::towlower(plain[0])) : 0;
    drive_ = first >= L'a' && first <= L'z' ? static_cast<char>(first) : 0;
    int current = -1;
    for (std::size_t i = 0; i < drives_.size(); ++i) {
        if (drives_[i].letter == drive_)
            current = static_cast<int>(i);
    }
    SendMessageW(Handle(), CB_SETCURSEL, static_cast<WPARAM>(current), 0);
}

std::wstring TDriveComboBox::ItemName(std::size_t index) const
{
    return DriveItemText(drives_[index]);
}

TOwnerDrawnList::ItemLook TDriveComboBox::LookOf(std::size_t index) const
{
    const TGlyph& picture = pictures_.at(DrivePictureName(drives_[index].type));
    return ItemLook{&picture, Scaled(kPictureLeft), picture.Width() + Scaled(kTextAfterPicture)};
}
