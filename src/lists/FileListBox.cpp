#include "lists/FileListBox.h"

#include <cstring>
#include <utility>

#include "lists/NameComparison.h"
#include "platform/Handles.h"
#include "platform/PathRules.h"
#include "platform/Paths.h"
#include "platform/Utf8.h"

TFileListBox::TFileListBox(TComponent* owner, TWinControl* parent, const RECT& bounds, const FontDescription& font,
                           FolderReading* start, MillisecondClock clock, TScreen& screen)
    : TOwnerDrawnList(owner, parent, kListBox, LBN_SELCHANGE), clock_(std::move(clock)), screen_(screen)
{
    // Unsorted on purpose: the names are sorted once per reading, not one insertion at a time. The names
    // live in this object and the list box only counts them (LBS_NODATA): a list box that keeps its
    // items sends a WM_DELETEITEM for each one when it is cleared (Wine does so for every owner-drawn
    // item), so leaving a folder of 100,000 files cost as much as reading it. Counted, the list is
    // filled and cleared at once.
    CreateHandle({L"LISTBOX", true},
                 WS_VISIBLE | WS_TABSTOP | WS_GROUP | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_NODATA |
                     LBS_NOINTEGRALHEIGHT,
                 WS_EX_CLIENTEDGE, bounds);
    // A list box settles what it holds when it is created; marked afterwards as holding strings, it
    // stays counted, and the system then passes its items as text to whoever reads them from outside
    // (another process, or an ANSI caller). The texts are answered here, in WndProc.
    SetWindowLongW(Handle(), GWL_STYLE, GetWindowLongW(Handle(), GWL_STYLE) | LBS_HASSTRINGS);
    SetFont(font);
    ScaleChanged();
    folder_ = CurrentFolder();
    ReadFileNames(start);
}

void TFileListBox::SetDirectory(const std::wstring& folder, FolderReading* read)
{
    if (!Shows(folder))
        Open(folder, read);
}

void TFileListBox::Open(const std::wstring& folder, FolderReading* read)
{
    // A relative folder is taken from the list's own folder.
    MakeCurrentWherePossible(folder_);
    if (std::optional<std::wstring> entered = EnterFolder(folder))
        folder_ = std::move(*entered);
    ReadFileNames(read);
}

bool TFileListBox::Shows(const std::wstring& folder) const
{
    return lstrcmpiW(folder.c_str(), folder_.c_str()) == 0;
}

void TFileListBox::ReadFileNames(FolderReading* read)
{
    MakeCurrentWherePossible(folder_);
    if (read && read->Holds(FolderParts::Files, folder_)) {
        Fill(std::move(read->fileNames));
        return;
    }
    BusyCursor busy(screen_);
    FolderReading reading = ReadFolder(folder_, FolderParts::Files, &busy);
    Fill(std::move(reading.fileNames));
}

void TFileListBox::Fill(WideNameTable names)
{
    HWND list = Handle();
    RedrawOff redrawOff(*this);
    // Emptied before the names change, so that nothing asks for an item that is gone; this also drops
    // the selection and scrolls back to the top.
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    names_ = std::move(names);
    SendMessageW(list, LB_SETCOUNT, names_.Size(), 0);
}

std::wstring TFileListBox::FileName() const
{
    std::optional<std::size_t> index = SelectedItem();
    if (!index)
        return {};
    // No path names a file whose name holds a character the path syntax gives a meaning (a separator,
    // a wildcard, a pipe: names that only another system makes, seen under Wine), not even in the
    // `\\?\` form.
    const std::wstring name(names_[*index]);
    if (name.empty() || path_rules::HasSyntaxCharacter(Utf8FromWide(name)))
        return {};
    return JoinPath(folder_, name);
}

void TFileListBox::SetItemIndex(int index)
{
    SendMessageW(Handle(), LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

bool TFileListBox::SelectName(const std::wstring& name)
{
    const LRESULT found = names_.Size() ? FindItem(static_cast<WPARAM>(-1), name, true) : LB_ERR;
    SetItemIndex(found == LB_ERR ? -1 : static_cast<int>(found));
    return found != LB_ERR;
}

bool TFileListBox::SelectFileIn(const std::wstring& folder, const std::wstring& name)
{
    // Where the folder could not be entered, a file of that name in the folder shown is not it.
    if (CompareStringOrdinal(folder_.c_str(), -1, folder.c_str(), -1, TRUE) != CSTR_EQUAL) {
        SetItemIndex(-1);
        return false;
    }
    if (SelectName(name))
        return true;
    ReadFileNames();
    return SelectName(name);
}

std::wstring TFileListBox::Item(int index) const
{
    const std::optional<std::size_t> held = HeldItem(index);
    return held ? std::wstring(names_[*held]) : std::wstring();
}

LRESULT TFileListBox::FindItem(WPARAM start, const std::wstring& text, bool whole) const
{
    // As a list box searches: from the item after `start` to the end, then from the top back to
    // `start`; -1 (or any index past the end) searches from the top.
    const int count = static_cast<int>(names_.Size());
    int first = static_cast<int>(start);
    if (first < 0 || first >= count)
        first = -1;
    for (int step = 1; step <= count; ++step) {
        const auto index = static_cast<std::size_t>((first + step) % count);
        const std::wstring_view name = names_[index];
        if (whole ? CompareNames(name, text) == CSTR_EQUAL : BeginsWith(name, text))
            return static_cast<LRESULT>(index);
    }
    return LB_ERR;
}

void TFileListBox::Click()
{
    if (OnClick)
        OnClick(this);
}

void TFileListBox::Search(const std::wstring& prefix)
{
    // An empty prefix stands for the first item (none in an empty list); a prefix no item begins
    // with changes nothing.
    int found =
        prefix.empty() ? (Count() > 0 ? 0 : -1) : static_cast<int>(FindItem(static_cast<WPARAM>(-1), prefix, false));
    if (!prefix.empty() && found == LB_ERR)
        return;
    SetItemIndex(found);
    Click();
}

LRESULT TFileListBox::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The questions about item texts that a list box holding its strings would answer itself.
    switch (message) {
    case LB_GETTEXTLEN:
        return wParam < names_.Size() ? static_cast<LRESULT>(names_[wParam].size()) : LB_ERR;
    case LB_GETTEXT: {
        if (wParam >= names_.Size() || !lParam)
            return LB_ERR;
        std::size_t length = names_[wParam].size();
        std::memcpy(reinterpret_cast<wchar_t*>(lParam), names_.CString(wParam), (length + 1) * sizeof(wchar_t));
        return static_cast<LRESULT>(length);
    }
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
        if (!lParam)
            return LB_ERR;
        return FindItem(wParam, reinterpret_cast<const wchar_t*>(lParam), message == LB_FINDSTRINGEXACT);
    case LB_SELECTSTRING: {
        if (!lParam)
            return LB_ERR;
        LRESULT found = FindItem(wParam, reinterpret_cast<const wchar_t*>(lParam), false);
        if (found != LB_ERR)
            SetItemIndex(static_cast<int>(found));
        return found;
    }
    default:
        break;
    }
    if (message == WM_CHAR) {
        TypeAheadSearch::Outcome outcome = search_.Press(static_cast<wchar_t>(wParam), clock_());
        if (outcome.search)
            Search(search_.Prefix());
        if (outcome.consumed)
            return 0;
    }
    return TOwnerDrawnList::WndProc(message, wParam, lParam);
}
