// The file list: the plain files of one folder, sorted without regard to case, one selectable.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "lists/FolderReading.h"
#include "lists/NameTable.h"
#include "lists/TypeAheadSearch.h"
#include "vcl/OwnerDrawnList.h"
#include "vcl/Screen.h"

class TFileListBox : public TOwnerDrawnList {
public:
    static constexpr int kItemHeight = 13;
    static constexpr int kTextIndent = 2;
    // Reading a folder turns the pointer to the hourglass once a name lands at this position.
    static constexpr std::size_t kHourglassPosition = ::kHourglassPosition;

    // The millisecond clock of the typing search.
    using MillisecondClock = std::function<std::uint32_t()>;
    static std::uint32_t TickCount() { return static_cast<std::uint32_t>(GetTickCount()); }

    // Shows the current folder; its files are taken from `start` where that reading holds them. The
    // typing search reads `clock`, and a long reading shows the hourglass on `screen` (borrowed).
    TFileListBox(TComponent* owner, TWinControl* parent, const RECT& bounds, const FontDescription& font,
                 FolderReading* start = nullptr, MillisecondClock clock = TickCount, TScreen& screen = Screen());

    // The folder shown: a full path with the file system's own names, with a trailing backslash only
    // at a drive root.
    const std::wstring& Directory() const { return folder_; }
    // Opens `folder` (relative to the list's own folder where it is not full). Where `read` holds the
    // files of the folder the list ends up in, they are taken from it (the folder list's pass over that
    // folder) instead of reading it again.
    void SetDirectory(const std::wstring& folder, FolderReading* read = nullptr);
    // Whether SetDirectory with `folder` would leave the list as it is.
    bool Shows(const std::wstring& folder) const;

    // The full path of the selected file; empty when nothing is selected, or when no path reaches the
    // file (its name holds a separator, a wildcard or a pipe, seen under Wine).
    std::wstring FileName() const;

    void SetItemIndex(int index);
    // Selects the item named `name`, as the list compares names; false (and nothing selected) when
    // there is none.
    bool SelectName(const std::wstring& name);
    // Selects the file `name` of `folder` (a plain wide path) where the list shows that folder, reading
    // it again when the file is not among the files read (it may have come since); false, and nothing
    // selected, when the list shows another folder or no such file.
    bool SelectFileIn(const std::wstring& folder, const std::wstring& name);
    // Whether the typing search is amid a prefix.
    bool Typing() const { return search_.Typing(clock_()); }
    std::wstring Item(int index) const override;

    // Raised for every selection the user makes, also of the item already selected.
    std::function<void(TComponent* sender)> OnClick;

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    ItemLook LookOf(std::size_t) const override { return ItemLook{nullptr, 0, Scaled(kTextIndent)}; }
    std::wstring ItemName(std::size_t index) const override { return std::wstring(names_[index]); }
    std::size_t ItemsHeld() const override { return names_.Size(); }
    // Every selection the user makes raises OnClick.
    void Act() override { Click(); }
    void ScaleChanged() override { SendMessageW(Handle(), LB_SETITEMHEIGHT, 0, RowHeight(kItemHeight)); }

private:
    // Enters `folder` (a wide path, relative ones taken from the list's own folder) and shows its files;
    // a folder that cannot be entered leaves the list where it was, and reads it again.
    void Open(const std::wstring& folder, FolderReading* read);
    void ReadFileNames(FolderReading* read = nullptr);
    void Fill(WideNameTable names);
    // The index of the first item after `start` whose name begins with `text` (or equals it, when
    // `whole`), as the lists compare names; LB_ERR when there is none.
    LRESULT FindItem(WPARAM start, const std::wstring& text, bool whole) const;
    void Click();
    void Search(const std::wstring& prefix);

    std::wstring folder_;
    WideNameTable names_;  // the items, in the order shown
    TypeAheadSearch search_;
    MillisecondClock clock_;
    TScreen& screen_;  // borrowed: the program's, or a test's that outlives the list
};
