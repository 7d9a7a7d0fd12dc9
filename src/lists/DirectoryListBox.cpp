#include "lists/DirectoryListBox.h"

#include "platform/Paths.h"

TDirectoryListBox::TDirectoryListBox(TComponent* owner, TWinControl* parent, const RECT& bounds,
                                     const FontSpec& font)
    : TWinControl(owner, parent)
{
    CreateHandle({"LISTBOX", true},
                 WS_VISIBLE | WS_TABSTOP | WS_GROUP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, WS_EX_CLIENTEDGE,
                 bounds);
    SetFont(font);
    SendMessageA(Handle(), LB_SETITEMHEIGHT, 0, kItemHeight);
    directory_ = CurrentDirectory();
    BuildItems();
}

void TDirectoryListBox::BuildItems()
{
    SendMessageA(Handle(), LB_RESETCONTENT, 0, 0);
    LRESULT index = SendMessageA(Handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(directory_.c_str()));
    SendMessageA(Handle(), LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}
