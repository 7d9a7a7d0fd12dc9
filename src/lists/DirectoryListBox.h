// The folder list: the path down to the current folder and its subfolders. A double click or Enter
// opens the selected item, which moves the linked file list there.
#pragma once

#include <string>
#include <vector>

#include "lists/FolderItems.h"
#include "lists/FolderReading.h"
#include "platform/Paths.h"
#include "vcl/Glyph.h"
#include "vcl/OwnerDrawnList.h"

class TFileListBox;

class TDirectoryListBox : public TOwnerDrawnList {
public:
    static constexpr int kItemHeight = 16;
    static constexpr int kTextAfterPicture = 4;
    static constexpr int kAssumedPictureWidth = 16;  // for an item whose picture is missing

    // Shows the current folder; its subfolders are taken from `start` where that reading holds them.
    // Each folder is reached by a short name only where `shortNames` lets it.
    TDirectoryListBox(TComponent* owner, TWinControl* parent, const RECT& bounds, const FontDescription& font,
                      const FolderReading* start = nullptr, ShortNames shortNames = ShortNames::AsTheVolumeKeeps);

    // The file list that follows this folder list; borrowed.
    TFileListBox* FileList = nullptr;

    // The current folder: a full path, with a trailing backslash only at a drive root.
    const std::string& Directory() const { return folder_.path; }
    // Opens `folder`: it becomes this list's folder (and the process's current folder where that can
    // hold it), the items are built again and the file list follows. A folder that cannot be entered
    // leaves the list where it was.
    void SetDirectory(const std::string& folder);
    void SetDirectory(const std::wstring& folder) { Open(folder); }
    // Opens the system's current folder on the drive `letter`, in the same way.
    void SetDrive(char letter);

    // The items shown, in order; the current folder's item is selected after every build.
    const std::vector<FolderItem>& Items() const { return items_; }

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    ItemLook LookOf(std::size_t index) const override;
    std::wstring ItemName(std::size_t index) const override { return items_[index].name; }
    std::size_t ItemsHeld() const override { return items_.size(); }
    // A double click opens the selected item.
    void Act() override { OpenSelected(); }
    void ScaleChanged() override;

private:
    // Opens `folder` (a wide path), as SetDirectory does.
    void Open(const std::wstring& folder);
    void Take(FolderForms folder);
    // Builds the items for the current folder and moves the file list there.
    void Follow();
    void BuildItems(const std::vector<Subfolder>& subfolders);
    void OpenSelected();
    const TGlyph& Picture(FolderPicture picture) const;

    FolderForms folder_;
    std::vector<FolderItem> items_;
    TGlyph open_{"OPENFOLDER", 1};
    TGlyph current_{"CURRENTFOLDER", 1};
    TGlyph closed_{"CLOSEDFOLDER", 1};
};
