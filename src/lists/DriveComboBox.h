// The drive selector: a drop-down list of the drives, each with its picture; choosing one moves the
// linked folder list to that drive.
#pragma once

#include <functional>
#include <string>

#include "lists/DriveTable.h"
#include "vcl/Control.h"
#include "vcl/Glyph.h"

class TDirectoryListBox;

class TDriveComboBox : public TWinControl {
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

    // The listed drives, in the order of the items.
    const DriveTable& Drives() const { return drives_; }
    int Count() const;
    int ItemIndex() const;
    std::string Item(int index) const;

    std::optional<LRESULT> HandleNotification(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Change();
    void DrawItem(const DRAWITEMSTRUCT& item);
    const TGlyph& Picture(UINT type) const;

    DriveTable drives_;
    char drive_ = 0;
    TGlyph floppy_{"FLOPPY", 1};
    TGlyph hard_{"HARD", 1};
    TGlyph network_{"NETWORK", 1};
    TGlyph cdrom_{"CDROM", 1};
    TGlyph ram_{"RAM", 1};
};
