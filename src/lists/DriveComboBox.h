// The drive selector: one item per drive; choosing one moves the linked folder list to that drive.
#pragma once

#include "vcl/Control.h"

class TDirectoryListBox;

class TDriveComboBox : public TWinControl {
public:
    TDriveComboBox(TComponent* owner, TWinControl* parent, const RECT& bounds, const FontSpec& font);

    // The folder list that follows this selector; borrowed.
    TDirectoryListBox* DirList = nullptr;

    // The current drive's letter, lower case; 0 when the current folder is a network path.
    char Drive() const { return drive_; }

private:
    char drive_ = 0;
};
