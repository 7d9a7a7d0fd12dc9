#include "DialogWatcher.h"

#include "MainWindow.h"

namespace testing_support {
namespace {

BOOL CALLBACK CountButtons(HWND child, LPARAM data)
{
    LONG style = GetWindowLongA(child, GWL_STYLE);
    if (ClassName(child) == "Button" && (style & WS_VISIBLE) &&
        ((style & BS_TYPEMASK) == BS_PUSHBUTTON || (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON))
        ++*reinterpret_cast<int*>(data);
    return TRUE;
}

}  // namespace

DialogWatcher::DialogWatcher(HWND mainWindow, std::function<void(HWND, const SeenDialog&)> answer)
    : mainWindow_(mainWindow), answer_(answer ? std::move(answer) : PressOk), threadId_(GetCurrentThreadId()),
      thread_([this] { Watch(); })
{
}

DialogWatcher::~DialogWatcher()
{
    stop_ = true;
    thread_.join();
}

void DialogWatcher::PressOk(HWND dialog, const SeenDialog&)
{
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
}

void DialogWatcher::Watch()
{
    HWND answered = nullptr;
    while (!stop_) {
        const HWND found = FindVisibleTopWindow([this](HWND window) {
            return ClassName(window) == "#32770" && GetWindowThreadProcessId(window, nullptr) == threadId_;
        });
        if (found && found != answered) {
            Sleep(100);  // let it finish its initialisation
            // Only a box that waits for the user: shown, and the active window of its thread (a
            // dialog that is closing, or one under a question, is neither).
            GUITHREADINFO active{};
            active.cbSize = sizeof active;
            GetGUIThreadInfo(threadId_, &active);
            if (!IsWindowVisible(found) || active.hwndActive != found)
                continue;
            SeenDialog seen;
            seen.caption = WindowText(found);
            seen.text = WideWindowText(GetDlgItem(found, 0xFFFF));  // a message box's text
            seen.owner = GetWindow(found, GW_OWNER);
            seen.ownerEnabled = mainWindow_ && IsWindowEnabled(mainWindow_);
            EnumChildWindows(found, CountButtons, reinterpret_cast<LPARAM>(&seen.buttons));
            HWND icon = GetDlgItem(found, 0x14);  // a message box's icon: Windows' id, then Wine's
            if (!icon)
                icon = GetDlgItem(found, 0x440);
            seen.stopIcon =
                icon && reinterpret_cast<HICON>(SendMessageA(icon, STM_GETICON, 0, 0)) == LoadIconA(nullptr, IDI_HAND);
            last_ = seen;
            answered = found;
            answer_(found, seen);
            ++count_;
        }
        Sleep(20);
    }
}

}  // namespace testing_support
