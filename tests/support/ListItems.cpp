#include "ListItems.h"

#include <algorithm>

#include "Fixtures.h"
#include "MainWindow.h"

namespace testing_support {
namespace {

BOOL CALLBACK CollectListBoxTexts(HWND child, LPARAM data)
{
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
    const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (WPARAM i = 0; i < static_cast<WPARAM>(count); ++i) {
        const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, i, 0);
        std::wstring text(static_cast<size_t>(length < 0 ? 0 : length) + 1, L'\0');
        text.resize(static_cast<size_t>(std::max<LRESULT>(SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data())), 0)));
        texts.push_back(Narrow(text));
    }
    return texts;
}

std::vector<std::string> ListBoxTextsIn(HWND window)
{
    std::vector<std::string> texts;
    EnumChildWindows(window, CollectListBoxTexts, reinterpret_cast<LPARAM>(&texts));
    return texts;
}

}  // namespace testing_support
