// The drive selector: a drop-down list of the drives, each with its picture; choosing one moves the
// linked folder list to that drive.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "lists/DriveTable.h"
#include "vcl/Glyph.h"
#include "vcl/OwnerDrawnList.h"

class TDirectoryListBox;

class TDriveComboBox : public TOwnerDrawnList {
public:
    static constexpr int kItemHeight = 13;
    static constexpr int kVisibleItems = 8;  // shown when the list is open
    static constexpr int kPictureLeft = 2;
    static constexpr int kTextAfterPicture = 6;  // the text starts at the picture's width plus this

    // Where the drives come from: the platform by default; a test may hand in a table of its own.
    using DriveSource = std::function<DriveTable()>;

    TDriveComboBox(TComponent* owner, TWinControl* parent, const RECT& bounds, const FontDescription& font,
                   const DriveSource& drives = ReadDriveTable);

    // The folder list that follows this selector; borrowed.
    TDirectoryListBox* DirList = nullptr;

    // The current drive's letter, lower case; 0 when the current folder is a network path.
    char Drive() const { return drive_; }
    // Shows the drive of `folder` (a wide path) without moving the folder list: the folder list went there.
    void ShowDriveOf(const std::wstring& folder);

    // The listed drives, in the order of the items.
    const DriveTable& Drives() const { return drives_; }

protected:
    ItemLook LookOf(std::size_t index) const override;
    std::wstring ItemName(std::size_t index) const override;
    std::size_t ItemsHeld() const override { return drives_.size(); }
    // A drive chosen: the folder list moves there.
    void Act() override;
    void ScaleChanged() override;

private:
    // The heights of the closed field, of the open list's items and of the room the list opens into.
    void LayOutHeights();

    DriveTable drives_;
    char drive_ = 0;
    std::map<std::string, TGlyph> pictures_;  // by resource name, one for each type of drive listed
};
