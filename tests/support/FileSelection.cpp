#include "FileSelection.h"

#include <gtest/gtest.h>

#include "lists/FileListBox.h"

namespace testing_support {

void SelectFile(TForm1& form, const std::string& name)
{
    HWND list = form.FileListBox1->Handle();
    LRESULT index =
        SendMessageA(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name.c_str()));
    ASSERT_NE(index, LB_ERR) << name << " is not listed";
    SelectFileAt(form, static_cast<int>(index));
}

void SelectFileAt(TForm1& form, int index)
{
    HWND list = form.FileListBox1->Handle();
    // A click on the item: the list selects it and reports the selection.
    // Where the item stands, at the rows' height of the window's DPI.
    SendMessageA(list, LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
    RECT item{};
    SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    LPARAM at = MAKELPARAM(20, (item.top + item.bottom) / 2);
    SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(list, WM_LBUTTONUP, 0, at);
    ASSERT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), index);
}

}  // namespace testing_support
