#include "DialogWatcher.h"

#include "MainWindow.h"

namespace testing_support {
namespace {

struct Search {
    DWORD threadId;
    HWND found = nullptr;
};

BOOL CALLBACK FindDialog(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<Search*>(data);
    if (IsWindowVisible(window) && ClassName(window) == "#32770" &&
        GetWindowThreadProcessId(window, nullptr) == search->threadId) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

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
        Search search{threadId_};
        EnumWindows(FindDialog, reinterpret_cast<LPARAM>(&search));
        if (search.found && search.found != answered) {
            Sleep(100);  // let it finish its initialisation
            // Only a box that waits for the user: shown, and the active window of its thread (a
            // dialog that is closing, or one under a question, is neither).
            GUITHREADINFO active{};
            active.cbSize = sizeof active;
            GetGUIThreadInfo(threadId_, &active);
            if (!IsWindowVisible(search.found) || active.hwndActive != search.found)
                continue;
            SeenDialog seen;
            seen.caption = WindowText(search.found);
            seen.text = WindowText(GetDlgItem(search.found, 0xFFFF));  // a message box's text
            seen.owner = GetWindow(search.found, GW_OWNER);
            seen.ownerEnabled = mainWindow_ && IsWindowEnabled(mainWindow_);
            EnumChildWindows(search.found, CountButtons, reinterpret_cast<LPARAM>(&seen.buttons));
            HWND icon = GetDlgItem(search.found, 0x14);  // a message box's icon: Windows' id, then Wine's
            if (!icon)
                icon = GetDlgItem(search.found, 0x440);
            seen.stopIcon = icon && reinterpret_cast<HICON>(SendMessageA(icon, STM_GETICON, 0, 0)) ==
                                        LoadIconA(nullptr, IDI_HAND);
            last_ = seen;
            answered = search.found;
            answer_(search.found, seen);
            ++count_;
        }
        Sleep(20);
    }
}

}  // namespace testing_support
