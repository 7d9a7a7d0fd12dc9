// The shell's first query of a run costs ten times a later one: it loads its icon cache, its folder
// code and the types' registrations then. The main window asks it once on a thread of its own while
// the user looks at the new window, so that the cost is paid before the first click instead of by it.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Thread.h"

class ShellWarmUp {
public:
    // What the thread asks of the folder at a full plain wide path: the display name the shell gives
    // it, none where the shell gave no answer.
    using Ask = std::function<std::optional<std::wstring>(const std::wstring& folder)>;
    // Ends the process at once, when the thread has not ended within the end's wait.
    using EndProcess = std::function<void()>;

    // How long the end waits for the thread: longer than the shell's first answer takes on a drive of
    // this machine, well short of the time after which Windows calls a window not responding.
    static constexpr DWORD kEndWait = 2000;

    // Asks as a click asks of a file (AskTheShellOf), and ends the process by TerminateProcess.
    ShellWarmUp();
    ShellWarmUp(Ask ask, EndProcess endProcess);
    // Waits for the thread up to kEndWait, handling the window thread's messages meanwhile. A thread
    // still inside the shell then (a stalled network folder, a hanging icon handler) is not waited for
    // any longer: the process ends at once.
    ~ShellWarmUp();
    ShellWarmUp(const ShellWarmUp&) = delete;
    ShellWarmUp& operator=(const ShellWarmUp&) = delete;

    // Asks of `folder` on a thread of its own; once in the object's life, later calls do nothing. The
    // thread owns a copy of the folder and of the ask. What the shell answers is dropped, and so is a
    // failure: the first click then pays what the query would have.
    void Start(const std::wstring& folder);
    bool Started() const { return static_cast<bool>(thread_); }
    // The display name the shell has given in its answer to what was asked ahead; none before it has
    // answered.
    std::optional<std::wstring> Answer() const;

    // Asks the shell of the folder, and draws its icon off screen as the window draws a captured one.
    // A folder elsewhere than on a fixed drive of this machine is asked of by its attributes alone,
    // touching no network and no medium, as a folder named "cartella".
    static std::optional<std::wstring> AskTheShellOf(const std::wstring& folder);

private:
    Ask ask_;
    EndProcess endProcess_;
    // Written by the thread: the name first, then the flag.
    struct Answered {
        std::wstring displayName;
        std::atomic<bool> given{false};
    };
    std::shared_ptr<Answered> answered_;
    Thread thread_;
};
