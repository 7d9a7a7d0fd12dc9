#include "lists/DirectoryListBox.h"

#include "lists/FileListBox.h"
#include "lists/VolumeInfo.h"
#include "platform/Paths.h"
#include "vcl/Screen.h"

TDirectoryListBox::TDirectoryListBox(TComponent* owner, TWinControl* parent, const RECT& bounds,
                                     const FontDescription& font, const FolderReading* start)
    : TOwnerDrawnList(owner, parent, kListBox, LBN_DBLCLK)
{
    // Owner-drawn for the pictures and indents, but the texts stay in the list, where screen readers
    // and automation read them.
    CreateHandle({L"LISTBOX", true},
                 WS_VISIBLE | WS_TABSTOP | WS_GROUP | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS |
                     LBS_NOINTEGRALHEIGHT,
                 WS_EX_CLIENTEDGE, bounds);
    SetFont(font);
    ScaleChanged();
    Take(CurrentFolder());
    if (start && start->Holds(FolderParts::Subfolders, folder_))
        BuildItems(start->subfolders);
    else
        BuildItems(ReadFolder(folder_, FolderParts::Subfolders).subfolders);
}

void TDirectoryListBox::SetDirectory(const std::wstring& folder)
{
    if (std::optional<std::wstring> entered = EnterFolder(folder))
        Take(*entered);
    else
        MakeCurrentWherePossible(folder_);  // nothing is reported: the list stays where it was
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
    if (FileList)
        FileList->SetDirectory(folder_, &reading);
}

void TDirectoryListBox::Take(const std::wstring& folder)
{
    folder_ = WithUpperCaseDrive(folder);
}

void TDirectoryListBox::SetDrive(char letter)
{
    // The letter and a colon name the system's current folder on that drive.
    SetDirectory(std::wstring{static_cast<wchar_t>(letter), L':'});
}

void TDirectoryListBox::BuildItems(const std::vector<Subfolder>& subfolders)
{
    const FolderPath path = SplitFolderPath(folder_);
    items_ = BuildFolderItems(folder_, subfolders, ShowsLowerCase(VolumeFlags(path.root)));

    HWND list = Handle();
    RedrawOff redrawOff(*this);
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    int current = -1;
    for (const FolderItem& item : items_) {
        LRESULT index = SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.name.c_str()));
        if (item.picture == FolderPicture::Current)
            current = static_cast<int>(index);
    }
    SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(current), 0);
}

void TDirectoryListBox::OpenSelected()
{
    const std::optional<std::size_t> index = SelectedItem();
    if (!index)
        return;
    const FolderItem& item = items_[*index];
    if (item.picture == FolderPicture::Current)
        return;
    // A copy: the build replaces the items. An item that nothing reaches (an empty path) opens as a
    // folder that cannot be entered.
    SetDirectory(std::wstring(item.path));
}

LRESULT TDirectoryListBox::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GETDLGCODE: {
        // Enter belongs to the list, not to the window's dialog keys.
        LRESULT code = TOwnerDrawnList::WndProc(message, wParam, lParam);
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
    return TOwnerDrawnList::WndProc(message, wParam, lParam);
}

void TDirectoryListBox::ScaleChanged()
{
    SendMessageW(Handle(), LB_SETITEMHEIGHT, 0, RowHeight(kItemHeight));
    for (TGlyph* picture : {&open_, &current_, &closed_})
        picture->ScaleTo(Dpi());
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

TOwnerDrawnList::ItemLook TDirectoryListBox::LookOf(std::size_t index) const
{
    const FolderItem& folder = items_[index];
    const TGlyph& picture = Picture(folder.picture);
    const int indent = Scaled(folder.indent);
    return ItemLook{&picture, indent,
                    indent + (picture ? picture.Width() : Scaled(kAssumedPictureWidth)) + Scaled(kTextAfterPicture)};
}
