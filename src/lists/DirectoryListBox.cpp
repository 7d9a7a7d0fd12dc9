#include "lists/DirectoryListBox.h"

#include "lists/FileListBox.h"
#include "lists/VolumeInfo.h"
#include "platform/AnsiText.h"
#include "platform/Handles.h"
#include "platform/Paths.h"
#include "vcl/ItemList.h"
#include "vcl/OwnerDrawnItem.h"
#include "vcl/Screen.h"

TDirectoryListBox::TDirectoryListBox(TComponent* owner, TWinControl* parent, const RECT& bounds,
                                     const FontDescription& font, const FolderReading* start)
    : TWinControl(owner, parent)
{
    // Owner-drawn for the pictures and indents, but the texts stay in the list, where screen readers
    // and automation read them.
    CreateHandle({"LISTBOX", true},
                 WS_VISIBLE | WS_TABSTOP | WS_GROUP | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS |
                     LBS_NOINTEGRALHEIGHT,
                 WS_EX_CLIENTEDGE, bounds);
    SetFont(font);
    SendMessageA(Handle(), LB_SETITEMHEIGHT, 0, kItemHeight);
    TakeCurrentFolder();
    if (start && start->Holds(FolderParts::Subfolders, folder_))
        BuildItems(start->subfolders);
    else
        BuildItems(ReadFolder(folder_, FolderParts::Subfolders).subfolders);
}

void TDirectoryListBox::SetDirectory(const std::string& folder)
{
    if (SetCurrentDirectoryA(folder.c_str()))
        TakeCurrentFolder();
    else
        folder_.Enter();  // nothing is reported: the list stays where it was
    Follow();
}

void TDirectoryListBox::OpenWide(const std::wstring& wideFolder)
{
    if (EnterWideFolder(wideFolder))
        TakeCurrentFolder();
    else
        folder_.Enter();
    Follow();
}

void TDirectoryListBox::Follow()
{
    // Where the file list moves here too, one pass over the folder reads what both lists show; the
    // hourglass that its files may call for stays until both show them.
    BusyCursor busy;
    const bool fileListMoves = FileList && !FileList->Shows(folder_);
    FolderReading reading = ReadFolder(folder_, fileListMoves ? FolderParts::Both : FolderParts::Subfolders, &busy);
    BuildItems(reading.subfolders);
    if (!FileList)
        return;
    if (folder_.ansiReaches)
        FileList->SetDirectory(folder_.path, &reading);
    else
        FileList->SetDirectory(folder_.widePath, &reading);
}

void TDirectoryListBox::TakeCurrentFolder()
{
    folder_ = CurrentFolderForms();
    folder_.path = WithUpperCaseDrive(std::move(folder_.path));
}

void TDirectoryListBox::SetDrive(char letter)
{
    // The letter and a colon name the system's current folder on that drive.
    SetDirectory(std::string{letter, ':'});
}

void TDirectoryListBox::BuildItems(const std::vector<Subfolder>& subfolders)
{
    FolderPath path = SplitFolderPath(folder_.path);
    items_ = BuildFolderItems(folder_.path, subfolders, ShowsLowerCase(VolumeFlags(path.root)));
    if (!folder_.ansiReaches) {
        // The folders on the path are reached by their wide paths too, where the counts agree.
        std::vector<std::wstring> onPath = WideFoldersOnPath(folder_.widePath);
        if (onPath.size() == path.names.size() + 1)
            for (std::size_t i = 0; i < onPath.size(); ++i)
                items_[i].widePath = std::move(onPath[i]);
    }

    HWND list = Handle();
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    int current = -1;
    for (const FolderItem& item : items_) {
        LRESULT index = SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.text.c_str()));
        if (item.picture == FolderPicture::Current)
            current = static_cast<int>(index);
    }
    SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(current), 0);
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
}

void TDirectoryListBox::OpenSelected()
{
    int index = ItemIndex();
    if (index < 0 || static_cast<size_t>(index) >= items_.size())
        return;
    const FolderItem& item = items_[static_cast<size_t>(index)];
    if (item.picture == FolderPicture::Current)
        return;
    // Copies: the build replaces the items.
    if (!item.widePath.empty())
        OpenWide(std::wstring(item.widePath));
    else
        SetDirectory(std::string(item.path));
}

int TDirectoryListBox::Count() const
{
    return ItemCount(Handle(), kListBoxItems);
}

int TDirectoryListBox::ItemIndex() const
{
    return CurrentItem(Handle(), kListBoxItems);
}

std::string TDirectoryListBox::Item(int index) const
{
    return ItemText(Handle(), kListBoxItems, index);
}

LRESULT TDirectoryListBox::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GETDLGCODE: {
        // Enter belongs to the list, not to the window's dialog keys.
        LRESULT code = TWinControl::WndProc(message, wParam, lParam);
        const MSG* key = reinterpret_cast<const MSG*>(lParam);
        if (key && key->message == WM_KEYDOWN && key->wParam == VK_RETURN)
            code |= DLGC_WANTMESSAGE;
        return code;
    }
    case WM_KEYDOWN:
        if (wParam == VK_RETURN) {
            OpenSelected();
            return 0;
        }
        break;
    default:
        break;
    }
    return TWinControl::WndProc(message, wParam, lParam);
}

std::optional<LRESULT> TDirectoryListBox::HandleNotification(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && HIWORD(wParam) == LBN_DBLCLK) {
        OpenSelected();
        return 0;
    }
    if (message == WM_DRAWITEM) {
        DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    }
    return std::nullopt;
}

const TGlyph& TDirectoryListBox::Picture(FolderPicture picture) const
{
    switch (picture) {
    case FolderPicture::Open:
        return open_;
    case FolderPicture::Current:
        return current_;
    default:
        return closed_;
    }
}

void TDirectoryListBox::DrawItem(const DRAWITEMSTRUCT& item)
{
    HDC dc = item.hDC;
    RECT rect = item.rcItem;
    bool selected = item.itemState & ODS_SELECTED;
    if (!BeginOwnerDrawnItem(item))
        return;
    if (item.itemID < items_.size()) {
        const FolderItem& folder = items_[item.itemID];
        const TGlyph& picture = Picture(folder.picture);
        int left = rect.left + folder.indent;
        picture.Draw(dc, left, rect.top + (rect.bottom - rect.top - picture.Height()) / 2);

        // In the wide form: the ANSI form would be read in the font's character set, not the ANSI
        // code page (a name in UTF-8 would show as its bytes).
        std::wstring text = WideFromAnsi(Item(static_cast<int>(item.itemID)));
        RECT textRect = rect;
        textRect.left = left + (picture ? picture.Width() : kAssumedPictureWidth) + kTextAfterPicture;
        ScopedSelectObject font(dc, Font().Handle());
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &textRect,
                  DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    if (item.itemState & ODS_FOCUS)
        DrawFocusRect(dc, &rect);
}
