/*
 * Reads list box items in their wide form and narrows each one, for a single list or for every
 * list box below a window.
 */
#include "ListItems.h"

#include "Fixtures.h"
#include "MainWindow.h"
#include "WindowReading.h"

namespace testing_support {
namespace {

BOOL CALLBACK CollectListBoxTexts(HWND child, LPARAM data)
{
    // Window class names ignore case, so the comparison does too.
    if (lstrcmpiA(ClassName(child).c_str(), "ListBox") == 0) {
        std::vector<std::string> texts = ListBoxTexts(child);
        auto* all = reinterpret_cast<std::vector<std::string>*>(data);
        all->insert(all->end(), texts.begin(), texts.end());
    }
    return TRUE;
}

}  // namespace

std::vector<std::string> ListBoxTexts(HWND list)
{
    std::vector<std::string> texts;
    for (const std::wstring& text : window_reading::WideListBoxTexts(list))
        texts.push_back(Narrow(text));
    return texts;
}

std::vector<std::string> ListBoxTextsIn(HWND window)
{
    std::vector<std::string> texts;
    // The enumeration also reaches children of children, and the vector travels to the callback as
    // its LPARAM.
    EnumChildWindows(window, CollectListBoxTexts, reinterpret_cast<LPARAM>(&texts));
    return texts;
}

}  // namespace testing_support
