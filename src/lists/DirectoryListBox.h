// The folder list: the path down to the current folder and its subfolders; opening one moves the
// linked file list there.
#pragma once

#include <string>

#include "vcl/Control.h"

class TFileListBox;

class TDirectoryListBox : public TWinControl {
public:
    static constexpr int kItemHeight = 16;

    TDirectoryListBox(TComponent* owner, TWinControl* parent, const RECT& bounds, const FontSpec& font);

    // The file list that follows this folder list; borrowed.
    TFileListBox* FileList = nullptr;

    const std::string& Directory() const { return directory_; }

private:
    void BuildItems();

    std::string directory_;
};
