#include "StartedProgram.h"

#include <cstring>

#include "Timing.h"

namespace {

struct WindowSearch {
    DWORD processId;
    HWND found;
};

// Stops the enumeration at a visible top-level window of the searched process with the main window's
// caption.
BOOL CALLBACK TakeShownWindow(HWND window, LPARAM data) noexcept
{
    auto* wanted = reinterpret_cast<WindowSearch*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    char caption[64] = {};
    GetWindowTextA(window, caption, sizeof caption);
    if (owner == wanted->processId && IsWindowVisible(window) &&
        std::strcmp(caption, "      Zefirolo e cattura icona") == 0) {
        wanted->found = window;
        return FALSE;
    }
    return TRUE;
}

// A visible top-level window of the process with the main window's caption.
HWND ShownWindowOf(DWORD processId)
{
    WindowSearch search{processId, nullptr};
    EnumWindows(TakeShownWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace

StartedProgram::StartedProgram(const std::string& exe, const std::string& folder)
{
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::string command = "\"" + exe + "\"";
    secondsToShown_ = Seconds([&] {
        if (!CreateProcessA(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                            &process))
            return;
        process_.reset(process.hProcess);
        thread_.reset(process.hThread);
        // The program's end, seen here, leaves the search.
        while (!(window_ = ShownWindowOf(process.dwProcessId)) &&
               WaitForSingleObject(process_.get(), 1) == WAIT_TIMEOUT) {
        }
        if (window_)
            WaitForInputIdle(process_.get(), 10000);
    });
}

StartedProgram::~StartedProgram()
{
    if (window_)
        PostMessageA(window_, WM_CLOSE, 0, 0);
    if (process_)
        WaitForSingleObject(process_.get(), 10000);
}
