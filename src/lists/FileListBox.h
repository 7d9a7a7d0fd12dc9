// The file list: the plain files of one folder, sorted without regard to case, one selectable.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "lists/FolderReading.h"
#include "lists/ListedName.h"
#include "lists/NameReaches.h"
#include "lists/NameTable.h"
#include "lists/TypeAheadSearch.h"
#include "platform/Paths.h"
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
    // typing search reads `clock`, a long reading shows the hourglass on `screen` (borrowed), and each
    // file is reached by a short name only where `shortNames` lets it.
    TFileListBox(TComponent* owner, TWinControl* parent, const RECT& bounds, const FontDescription& font,
                 FolderReading* start = nullptr, MillisecondClock clock = TickCount, TScreen& screen = Screen(),
                 ShortNames shortNames = ShortNames::AsTheVolumeKeeps);

    // The folder shown: a full path, with a trailing backslash only at a drive root.
    const std::string& Directory() const { return folder_.path; }
    // The same in its wide form, with the file system's own names.
    const std::wstring& WideDirectory() const { return folder_.widePath; }
    // Where `read` holds the files of the folder the list ends up in, they are taken from it (the folder
    // list's pass over that folder) instead of reading it again.
    void SetDirectory(const std::string& folder, FolderReading* read = nullptr);
    // The same for a folder in both its forms, which the wide one reaches whatever its names and length.
    void SetDirectory(const FolderForms& folder, FolderReading* read = nullptr);
    // Whether SetDirectory with `folder` would leave the list as it is.
    bool Shows(const FolderForms& folder) const;

    // The ANSI path that reaches the selected file and that the ANSI calls take: its full path, or
    // where the shown name does not name the file or the path is too long for them, the path through
    // short names or in the `\\?\` form. Empty when nothing is selected, or when no such path reaches
    // the file.
    std::string FileName() const;
    // The wide path, in the `\\?\` form, that reaches the selected file whatever its name and the
    // length of its path; empty when nothing is selected or nothing reaches it.
    std::wstring WideFileName() const;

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
    std::string Item(int index) const override;

    // Raised for every selection the user makes, also of the item already selected.
    std::function<void(TComponent* sender)> OnClick;

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    ItemLook LookOf(std::size_t) const override { return ItemLook{nullptr, 0, Scaled(kTextIndent)}; }
    std::wstring ItemName(std::size_t index) const override;
    std::size_t ItemsHeld() const override { return names_.Size(); }
    // Every selection the user makes raises OnClick.
    void Act() override { Click(); }
    void ScaleChanged() override { SendMessageA(Handle(), LB_SETITEMHEIGHT, 0, RowHeight(kItemHeight)); }

private:
    // Enters `folder` (a wide path, relative ones taken from the list's own folder) and shows its files;
    // a folder that cannot be entered leaves the list where it was, and reads it again.
    void Open(const std::wstring& folder, FolderReading* read);
    void ReadFileNames(FolderReading* read = nullptr);
    void Fill(NameTable names, NameReaches reaches);
    // The index of the first item after `start` whose name begins with `text` (or equals it, when
    // `whole`), as the lists compare names; LB_ERR when there is none.
    LRESULT FindItem(WPARAM start, const std::wstring& text, bool whole) const;
    void Click();
    void Search(const std::string& prefix);

    FolderForms folder_;   // where only the wide calls reach it, they alone reach its files
    NameTable names_;      // the items, in the order shown
    NameReaches reaches_;  // for the items, in the same order
    TypeAheadSearch search_;
    MillisecondClock clock_;
    TScreen& screen_;  // borrowed: the program's, or a test's that outlives the list
};
