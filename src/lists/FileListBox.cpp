#include "lists/FileListBox.h"

#include <cstring>

#include "lists/ListedName.h"
#include "lists/NameOrder.h"
#include "platform/Handles.h"
#include "platform/Paths.h"
#include "vcl/Screen.h"

namespace {

bool IsListed(const WIN32_FIND_DATAW& entry)
{
    constexpr DWORD kLeftOut = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    return (entry.dwFileAttributes & kLeftOut) == 0;
}

// A byte string that compares like CompareStringA with NORM_IGNORECASE in the user's locale. Made from
// the wide form: Wine's LCMapStringA took twice as long for the same keys. The buffers' room is used
// again from one name to the next.
class SortKeyMaker {
public:
    std::string_view KeyOf(const char* name)
    {
        constexpr DWORD kFlags = LCMAP_SORTKEY | NORM_IGNORECASE;
        int length = MultiByteToWideChar(CP_ACP, 0, name, -1, wide_.data(), static_cast<int>(wide_.size()));
        if (length == 0) {
            wide_.resize(static_cast<size_t>(MultiByteToWideChar(CP_ACP, 0, name, -1, nullptr, 0)));
            MultiByteToWideChar(CP_ACP, 0, name, -1, wide_.data(), static_cast<int>(wide_.size()));
        }
        // The key's size is counted in bytes, its own terminating NUL included.
        int bytes = LCMapStringW(LOCALE_USER_DEFAULT, kFlags, wide_.data(), -1, reinterpret_cast<LPWSTR>(key_.data()),
                                 static_cast<int>(key_.size()));
        if (bytes == 0) {
            key_.resize(static_cast<size_t>(LCMapStringW(LOCALE_USER_DEFAULT, kFlags, wide_.data(), -1, nullptr, 0)));
            bytes = LCMapStringW(LOCALE_USER_DEFAULT, kFlags, wide_.data(), -1, reinterpret_cast<LPWSTR>(key_.data()),
                                 static_cast<int>(key_.size()));
        }
        return std::string_view(key_.data(), bytes > 0 ? static_cast<size_t>(bytes) - 1 : 0);
    }

private:
    std::wstring wide_ = std::wstring(MAX_PATH, L'\0');
    std::string key_ = std::string(4 * MAX_PATH, '\0');
};

}  // namespace

TFileListBox::TFileListBox(TComponent* owner, TWinControl* parent, const RECT& bounds, const FontDescription& font)
    : TOwnerDrawnList(owner, parent, kListBox, LBN_SELCHANGE)
{
    // Unsorted on purpose: the names are sorted once per reading, not one insertion at a time. The names
    // live in this object and the list box only counts them (LBS_NODATA): a list box that keeps its
    // items sends a WM_DELETEITEM for each one when it is cleared (Wine does so for every owner-drawn
    // item), so leaving a folder of 100,000 files cost as much as reading it. Counted, the list is
    // filled and cleared at once.
    CreateHandle({"LISTBOX", true},
                 WS_VISIBLE | WS_TABSTOP | WS_GROUP | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_NODATA |
                     LBS_NOINTEGRALHEIGHT,
                 WS_EX_CLIENTEDGE, bounds);
    // A list box settles what it holds when it is created; marked afterwards as holding strings, it
    // stays counted, and the system then passes its items as text to whoever reads them from outside
    // (another process, or a wide-character caller). The texts are answered here, in WndProc.
    SetWindowLongA(Handle(), GWL_STYLE, GetWindowLongA(Handle(), GWL_STYLE) | LBS_HASSTRINGS);
    SetFont(font);
    SendMessageA(Handle(), LB_SETITEMHEIGHT, 0, kItemHeight);
    folder_ = CurrentFolderForms();
    ReadFileNames();
}

void TFileListBox::SetDirectory(const std::string& folder)
{
    if (lstrcmpiA(folder.c_str(), folder_.path.c_str()) == 0)
        return;
    // A relative folder is taken from the list's own folder, if that still exists.
    folder_.Enter();
    SetCurrentDirectoryA(folder.c_str());
    folder_ = CurrentFolderForms();
    ReadFileNames();
}

void TFileListBox::SetDirectory(const std::wstring& wideFolder)
{
    if (lstrcmpiW(wideFolder.c_str(), folder_.widePath.c_str()) == 0)
        return;
    folder_.Enter();
    EnterWideFolder(wideFolder);
    folder_ = CurrentFolderForms();
    ReadFileNames();
}

void TFileListBox::ReadFileNames()
{
    folder_.Enter();
    NameTable names;
    NameTable keys;
    std::vector<NameReach> reaches;
    SortKeyMaker keyMaker;
    name_order::LandingWatch hourglassWatch(kHourglassPosition);
    BusyCursor busy;

    // In the wide form, so that each name comes with what tells whether its ANSI text names it.
    WIN32_FIND_DATAW entry;
    UniqueFind find(FindFirstEntry(folder_.CallableWidePath(), entry, FindExSearchNameMatch));
    if (find) {
        do {
            if (!IsListed(entry))
                continue;
            ListedName listed = ListName(entry);
            if (!folder_.ansiReaches)
                listed.reach = WideOnlyReach(entry);  // no ANSI path reaches the folder's files either
            // The order is that of the shown texts, as the platform's ANSI comparison sees them.
            std::string_view key = keyMaker.KeyOf(listed.text.c_str());
            names.Add(listed.text);
            keys.Add(key);
            reaches.push_back(std::move(listed.reach));
            if (hourglassWatch.Add(key))
                busy.Start();
        } while (FindNextFileW(find.get(), &entry));
    }

    std::vector<std::size_t> order = name_order::SortedOrder(keys);
    std::vector<NameReach> sortedReaches;
    sortedReaches.reserve(order.size());
    for (std::size_t index : order)
        sortedReaches.push_back(std::move(reaches[index]));
    Fill(names.Reordered(order), std::move(sortedReaches));
}

void TFileListBox::Fill(NameTable names, std::vector<NameReach> reaches)
{
    HWND list = Handle();
    RedrawOff redrawOff(*this);
    // Emptied before the names change, so that nothing asks for an item that is gone; this also drops
    // the selection and scrolls back to the top.
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    names_ = std::move(names);
    reaches_ = std::move(reaches);
    SendMessageA(list, LB_SETCOUNT, names_.Size(), 0);
}

std::string TFileListBox::FileName() const
{
    int index = ItemIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= reaches_.size())
        return {};
    return ReachingPath(folder_.path, Item(index), reaches_[static_cast<std::size_t>(index)]);
}

std::wstring TFileListBox::WideFileName() const
{
    int index = ItemIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= reaches_.size())
        return {};
    return WideReachingPath(folder_.CallableWidePath(), reaches_[static_cast<std::size_t>(index)]);
}

void TFileListBox::SetItemIndex(int index)
{
    SendMessageA(Handle(), LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

std::string TFileListBox::Item(int index) const
{
    return index >= 0 && static_cast<std::size_t>(index) < names_.Size()
               ? std::string(names_[static_cast<std::size_t>(index)])
               : std::string();
}

LRESULT TFileListBox::FindItem(WPARAM start, const char* text, bool whole) const
{
    // As a list box searches: from the item after `start` to the end, then from the top back to
    // `start`; -1 (or any index past the end) searches from the top. Letter case is ignored.
    if (!text)
        return LB_ERR;
    const int count = static_cast<int>(names_.Size());
    const int length = lstrlenA(text);
    int first = static_cast<int>(start);
    if (first < 0 || first >= count)
        first = -1;
    for (int step = 1; step <= count; ++step) {
        int index = (first + step) % count;
        std::string_view name = names_[static_cast<std::size_t>(index)];
        const int nameLength = static_cast<int>(name.size());
        if (!whole && nameLength < length)
            continue;
        if (CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, name.data(), whole ? nameLength : length, text,
                           length) == CSTR_EQUAL)
            return index;
    }
    return LB_ERR;
}

void TFileListBox::Click()
{
    if (OnClick)
        OnClick(this);
}

void TFileListBox::Search(const std::string& prefix)
{
    // An empty prefix stands for the first item (none in an empty list); a prefix no item begins
    // with changes nothing.
    int found = prefix.empty() ? (Count() > 0 ? 0 : -1)
                               : static_cast<int>(FindItem(static_cast<WPARAM>(-1), prefix.c_str(), false));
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
        std::memcpy(reinterpret_cast<char*>(lParam), names_.CString(wParam), length + 1);
        return static_cast<LRESULT>(length);
    }
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
        return FindItem(wParam, reinterpret_cast<const char*>(lParam), message == LB_FINDSTRINGEXACT);
    case LB_SELECTSTRING: {
        LRESULT found = FindItem(wParam, reinterpret_cast<const char*>(lParam), false);
        if (found != LB_ERR)
            SetItemIndex(static_cast<int>(found));
        return found;
    }
    default:
        break;
    }
    if (message == WM_CHAR) {
        TypeAheadSearch::Outcome outcome = search_.Press(static_cast<char>(wParam), Clock());
        if (outcome.search)
            Search(search_.Prefix());
        if (outcome.consumed)
            return 0;
    }
    return TOwnerDrawnList::WndProc(message, wParam, lParam);
}
