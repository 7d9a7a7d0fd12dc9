// The file list: the plain files of one folder, sorted without regard to case, one selectable.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "lists/FolderReading.h"
#include "lists/ListedName.h"
#include "lists/NameReaches.h"
#include "lists/NameTable.h"
#include "lists/TypeAheadSearch.h"
#include "platform/Paths.h"
#include "vcl/OwnerDrawnList.h"

class TFileListBox : public TOwnerDrawnList {
public:
    static constexpr int kItemHeight = 13;
    static constexpr int kTextIndent = 2;
    // Reading a folder turns the pointer to the hourglass once a name lands at this position.
    static constexpr std::size_t kHourglassPosition = ::kHourglassPosition;

    // Shows the current folder; its files are taken from `start` where that reading holds them.
    TFileListBox(TComponent* owner, TWinControl* parent, const RECT& bounds, const FontDescription& font,
                 FolderReading* start = nullptr);

    // The folder shown: a full path, with a trailing backslash only at a drive root.
    const std::string& Directory() const { return folder_.path; }
    // Where `read` holds the files of the folder the list ends up in, they are taken from it (the folder
    // list's pass over that folder) instead of reading it again.
    void SetDirectory(const std::string& folder, FolderReading* read = nullptr);
    // The same for a folder that only a wide path reaches.
    void SetDirectory(const std::wstring& wideFolder, FolderReading* read = nullptr);
    // Whether SetDirectory with `folder`, in the form that reaches it, would leave the list as it is.
    bool Shows(const FolderForms& folder) const;

    // The path that reaches the selected file: its full path, or where the shown name does not name
    // the file, the path through its short name or in the `\\?\` form. Empty when nothing is
    // selected, or when no ANSI path reaches the file.
    std::string FileName() const;
    // Where no ANSI path reaches the selected file (a name the code page cannot spell, on a volume
    // without short names), the wide path that does; empty otherwise.
    std::wstring WideFileName() const;

    void SetItemIndex(int index);
    std::string Item(int index) const override;

    // Raised for every selection the user makes, also of the item already selected.
    std::function<void(TComponent* sender)> OnClick;
    // The millisecond clock of the typing search; replaceable so that its timing can be checked.
    std::function<std::uint32_t()> Clock = [] { return static_cast<std::uint32_t>(GetTickCount()); };

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    ItemLook LookOf(std::size_t) const override { return ItemLook{nullptr, 0, Scaled(kTextIndent)}; }
    std::size_t ItemsHeld() const override { return names_.Size(); }
    // Every selection the user makes raises OnClick.
    void Act() override { Click(); }
    void ScaleChanged() override { SendMessageA(Handle(), LB_SETITEMHEIGHT, 0, RowHeight(kItemHeight)); }

private:
    // Enters a folder by `enter`, as the list's own folder sees it, and shows its files.
    void Open(const std::function<void()>& enter, FolderReading* read);
    void ReadFileNames(FolderReading* read = nullptr);
    void Fill(NameTable names, NameReaches reaches);
    // The index of the first item after `start` whose text begins with `text` (or equals it, when
    // `whole`), without regard to case; LB_ERR when there is none.
    LRESULT FindItem(WPARAM start, const char* text, bool whole) const;
    void Click();
    void Search(const std::string& prefix);

    FolderForms folder_;  // where only the wide calls reach it, they alone reach its files
    NameTable names_;  // the items, in the order shown
    NameReaches reaches_;  // for the items, in the same order
    TypeAheadSearch search_;
};
