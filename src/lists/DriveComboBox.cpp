#include "lists/DriveComboBox.h"

#include <cctype>

#include "platform/Paths.h"

TDriveComboBox::TDriveComboBox(TComponent* owner, TWinControl* parent, const RECT& bounds, const FontSpec& font)
    : TWinControl(owner, parent)
{
    RECT dropped = bounds;
    dropped.bottom += 8 * 16;
    CreateHandle({"COMBOBOX", true}, WS_VISIBLE | WS_TABSTOP | WS_GROUP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, dropped);
    SetFont(font);
    std::string folder = CurrentDirectory();
    if (folder.size() >= 2 && folder[1] == ':') {
        drive_ = static_cast<char>(std::tolower(static_cast<unsigned char>(folder[0])));
        std::string text{drive_, ':'};
        SendMessageA(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        SendMessageA(Handle(), CB_SETCURSEL, 0, 0);
    }
}
