// The shell's first query of a run costs ten times a later one: it loads its icon cache, its folder
// code and the types' registrations then. Asked once on a thread of its own while the user looks at a
// new window, that cost is paid before the first click instead of by it.
#pragma once

#include <windows.h>

#include <string>

#include "platform/Handles.h"

class ShellWarmUp {
public:
    ShellWarmUp() = default;
    ShellWarmUp(const ShellWarmUp&) = delete;
    ShellWarmUp& operator=(const ShellWarmUp&) = delete;

    // Asks the shell of the folder at the full plain wide path `folder`, as a click asks of a file, and
    // draws its icon off screen, on a thread of its own; once in the object's life, later calls do
    // nothing. A folder elsewhere than on a fixed drive of this machine is not asked: the shell is asked
    // of a folder by its attributes alone, so that the object's end, which waits for the thread, never
    // waits for a network or a medium. What the shell answers is dropped, and so is a failure: the first
    // click then pays what the query would have.
    void Start(const std::wstring& folder);
    bool Started() const { return static_cast<bool>(thread_); }

private:
    static DWORD WINAPI Ask(void* warmUp) noexcept;

    std::wstring folder_;        // read by the thread: set before it starts
    UniqueJoinedThread thread_;  // last, so that it is waited for before the folder goes
};
