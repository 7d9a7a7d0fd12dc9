// The items of a list: the texts the program's own lists give (the drive selector, the folder list,
// the file list), and those of any list box as another program reads them.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "WindowReading.h"

namespace testing_support {

// Every item of `list`, in its order: anything with Count() and Item(i).
template <class List>
std::vector<std::wstring> WideListItems(const List& list)
{
    std::vector<std::wstring> items;
    for (int i = 0; i < list.Count(); ++i)
        items.push_back(list.Item(i));
    return items;
}

// The same, each in the ANSI code page, for the fixtures that name their files so.
template <class List>
std::vector<std::string> ListItems(const List& list)
{
    std::vector<std::string> items;
    for (int i = 0; i < list.Count(); ++i)
        items.push_back(window_reading::Narrow(list.Item(i)));
    return items;
}

// The index of the first item `text` (in the ANSI code page); -1 when none is.
template <class List>
int IndexOfItem(const List& list, const std::string& text)
{
    for (int i = 0; i < list.Count(); ++i)
        if (window_reading::Narrow(list.Item(i)) == text)
            return i;
    return -1;
}

// The texts of the list box `list`, read as another program reads them: in their wide form, each
// made ANSI again.
std::vector<std::string> ListBoxTexts(HWND list);
// The same for every list box in `window`, one after another.
std::vector<std::string> ListBoxTextsIn(HWND window);

}  // namespace testing_support
