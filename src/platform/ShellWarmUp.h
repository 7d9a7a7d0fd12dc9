// The shell's first query of a run costs ten times a later one: it loads its icon cache, its folder
// code and the types' registrations then. Asked once on a thread of its own while the user looks at a
// new window, that cost is paid before the first click instead of by it.
#pragma once

#include <string>
#include <thread>

class ShellWarmUp {
public:
    ShellWarmUp() = default;
    // Waits for the query, which takes a fraction of a second at most.
    ~ShellWarmUp() = default;
    ShellWarmUp(const ShellWarmUp&) = delete;
    ShellWarmUp& operator=(const ShellWarmUp&) = delete;

    // Asks the shell of the folder at the wide path `folder`, as a click asks of a file, on a thread of
    // its own; once in the object's life, later calls do nothing. What the shell answers is dropped,
    // and so is a failure: the first click then pays what the query would have.
    void Start(const std::wstring& folder);
    bool Started() const { return thread_.joinable(); }

private:
    std::jthread thread_;
};
