#include "lists/FileListBox.h"

#include "lists/ListedName.h"
#include "lists/NameOrder.h"
#include "platform/Handles.h"
#include "platform/Paths.h"
#include "vcl/ItemList.h"
#include "vcl/Screen.h"
#include "vcl/OwnerDrawnItem.h"

namespace {

bool IsListed(const WIN32_FIND_DATAW& entry)
{
    constexpr DWORD kLeftOut = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    return (entry.dwFileAttributes & kLeftOut) == 0;
}

// A byte string that compares like CompareStringA with NORM_IGNORECASE in the user's locale.
std::string SortKey(const char* name)
{
    constexpr DWORD kFlags = LCMAP_SORTKEY | NORM_IGNORECASE;
    std::string key(64, '\0');
    int length = LCMapStringA(LOCALE_USER_DEFAULT, kFlags, name, -1, key.data(), static_cast<int>(key.size()));
    if (length == 0) {
        length = LCMapStringA(LOCALE_USER_DEFAULT, kFlags, name, -1, nullptr, 0);
        key.resize(static_cast<size_t>(length));
        length = LCMapStringA(LOCALE_USER_DEFAULT, kFlags, name, -1, key.data(), length);
    }
    key.resize(static_cast<size_t>(length));
    return key;
}

}  // namespace

TFileListBox::TFileListBox(TComponent* owner, TWinControl* parent, const RECT& bounds, const FontDescription& font)
    : TWinControl(owner, parent)
{
    // Unsorted on purpose: the names are sorted once per reading, not one insertion at a time.
    CreateHandle({"LISTBOX", true},
                 WS_VISIBLE | WS_TABSTOP | WS_GROUP | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS |
                     LBS_NOINTEGRALHEIGHT,
                 WS_EX_CLIENTEDGE, bounds);
    SetFont(font);
    SendMessageA(Handle(), LB_SETITEMHEIGHT, 0, kItemHeight);
    directory_ = CurrentDirectory();
    ReadFileNames();
}

void TFileListBox::SetDirectory(const std::string& folder)
{
    if (lstrcmpiA(folder.c_str(), directory_.c_str()) == 0)
        return;
    // A relative folder is taken from the list's own folder, if that still exists.
    if (DirectoryExists(directory_))
        SetCurrentDirectoryA(directory_.c_str());
    SetCurrentDirectoryA(folder.c_str());
    directory_ = CurrentDirectory();
    ReadFileNames();
}

void TFileListBox::ReadFileNames()
{
    SetCurrentDirectoryA(directory_.c_str());
    std::vector<ListedName> names;
    std::vector<std::string> keys;
    name_order::LandingWatch hourglassWatch(kHourglassPosition);
    BusyCursor busy;

    // In the wide form, so that each name comes with what tells whether its ANSI text names it.
    WIN32_FIND_DATAW entry;
    UniqueFind find(FindFirstEntry(directory_, entry, FindExSearchNameMatch));
    if (find) {
        do {
            if (!IsListed(entry))
                continue;
            names.push_back(ListName(entry));
            keys.push_back(SortKey(names.back().text.c_str()));
            if (hourglassWatch.Add(keys.back()))
                busy.Start();
        } while (FindNextFileW(find.get(), &entry));
    }

    std::vector<ListedName> sorted;
    sorted.reserve(names.size());
    for (std::size_t index : name_order::SortedOrder(keys))
        sorted.push_back(std::move(names[index]));
    Fill(sorted);
}

void TFileListBox::Fill(const std::vector<ListedName>& names)
{
    HWND list = Handle();
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    reaches_.clear();
    reaches_.reserve(names.size());
    size_t bytes = 0;
    for (const ListedName& name : names)
        bytes += name.text.size() + 1;
    SendMessageA(list, LB_INITSTORAGE, names.size(), static_cast<LPARAM>(bytes));
    for (const ListedName& name : names) {
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.text.c_str()));
        reaches_.push_back(name.reach);
    }
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
}

std::string TFileListBox::FileName() const
{
    int index = ItemIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= reaches_.size())
        return {};
    return ReachingPath(directory_, Item(index), reaches_[static_cast<std::size_t>(index)]);
}

int TFileListBox::ItemIndex() const
{
    return CurrentItem(Handle(), kListBoxItems);
}

void TFileListBox::SetItemIndex(int index)
{
    SendMessageA(Handle(), LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

int TFileListBox::Count() const
{
    return ItemCount(Handle(), kListBoxItems);
}

std::string TFileListBox::Item(int index) const
{
    return ItemText(Handle(), kListBoxItems, index);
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
                               : static_cast<int>(SendMessageA(Handle(), LB_FINDSTRING, static_cast<WPARAM>(-1),
                                                               reinterpret_cast<LPARAM>(prefix.c_str())));
    if (!prefix.empty() && found == LB_ERR)
        return;
    SetItemIndex(found);
    Click();
}

LRESULT TFileListBox::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CHAR) {
        TypeAheadSearch::Outcome outcome = search_.Press(static_cast<char>(wParam), Clock());
        if (outcome.search)
            Search(search_.Prefix());
        if (outcome.consumed)
            return 0;
    }
    return TWinControl::WndProc(message, wParam, lParam);
}

std::optional<LRESULT> TFileListBox::HandleNotification(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && HIWORD(wParam) == LBN_SELCHANGE) {
        Click();
        return 0;
    }
    if (message == WM_DRAWITEM) {
        DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    }
    return std::nullopt;
}

void TFileListBox::DrawItem(const DRAWITEMSTRUCT& item)
{
    HDC dc = item.hDC;
    RECT rect = item.rcItem;
    bool selected = item.itemState & ODS_SELECTED;
    if (!BeginOwnerDrawnItem(item))
        return;
    if (item.itemID != static_cast<UINT>(-1)) {
        std::string text = Item(static_cast<int>(item.itemID));
        ScopedSelectObject font(dc, Font().Handle());
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        TextOutA(dc, rect.left + kTextIndent, rect.top, text.c_str(), static_cast<int>(text.size()));
    }
    if (item.itemState & ODS_FOCUS)
        DrawFocusRect(dc, &rect);
}
