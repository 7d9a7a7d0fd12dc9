/*
 * Builds the application and its main window inside the test's process, then lets tests read
 * windows, find top-level ones and imitate a DPI change. OpenWindow must run before AddFileList,
 * which creates its list on form_. Both form_ and the global Form1 point at a window that
 * application_ owns.
 */
#include "MainWindow.h"

#include <utility>
#include <vector>

namespace testing_support {

void MainWindowTest::OpenWindow(const std::string& folder, const HintTimersMaker& makeHintTimers)
{
    if (!folder.empty()) {
        // Made current before the form exists; if that fails, the assertion leaves OpenWindow
        // before any application is made.
        ASSERT_TRUE(SetCurrentDirectoryA(folder.c_str()));
    }
    application_ = std::make_unique<TApplication>(makeHintTimers);
    application_->Initialize();
    application_->SetTitle(L"Zefirolo");
    application_->CreateForm(form_);
    Form1 = form_;
    form_->Show();
    PumpMessages();
}

TFileListBox* MainWindowTest::AddFileList(TFileListBox::MillisecondClock clock, TScreen& screen)
{
    const RECT place{8, 112, 8 + 145, 112 + 137};  // the design place of the window's own file list
    const FontDescription font{L"MS Sans Serif", -11, false, ANSI_CHARSET};
    return form_->Create<TFileListBox>(form_, place, font, nullptr, std::move(clock), screen);
}

void MainWindowTest::TearDown()
{
    // The window goes with its owner, so the global pointer to it is cleared next.
    application_.reset();
    Form1 = nullptr;
}

std::string WindowText(HWND window)
{
    return Narrow(WideWindowText(window));
}

LOGFONTA FontOf(HWND window)
{
    LOGFONTA font{};
    auto handle = reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0));
    GetObjectA(handle, sizeof font, &font);
    return font;
}

namespace {

struct TopWindowSearch {
    const std::function<bool(HWND)>& matches;
    HWND found = nullptr;
};

BOOL CALLBACK SearchTopWindow(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<TopWindowSearch*>(data);
    // TRUE continues the enumeration; hidden windows are passed over without calling the
    // predicate.
    if (!IsWindowVisible(window) || !search->matches(window))
        return TRUE;
    search->found = window;
    return FALSE;
}

}  // namespace

HWND FindVisibleTopWindow(const std::function<bool(HWND)>& matches)
{
    TopWindowSearch search{matches};
    EnumWindows(SearchTopWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void MoveToMonitorOfDpi(HWND form, int dpi)
{
    constexpr UINT kGetDpiScaledSize = 0x02E4;  // WM_GETDPISCALEDSIZE
    SIZE size{};
    ASSERT_TRUE(SendMessageA(form, kGetDpiScaledSize, static_cast<WPARAM>(dpi), reinterpret_cast<LPARAM>(&size)));
    RECT window{};
    GetWindowRect(form, &window);
    // Keeps the top left corner: a window at (100, 50) with an answered size of 600 x 400 gets
    // {100, 50, 700, 450}.
    RECT suggested{window.left, window.top, window.left + size.cx, window.top + size.cy};
    SendMessageA(form, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    PumpMessages();
}

}  // namespace testing_support
