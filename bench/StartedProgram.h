// A program of the benchmark started from outside, as the user starts it: in a folder of the
// benchmark's, until its main window is shown and waits for input.
#pragma once

#include <windows.h>

#include <string>

#include "platform/Handles.h"

class StartedProgram {
public:
    // Starts `exe` in `folder` and waits for its main window; Started() tells whether it came.
    StartedProgram(const std::string& exe, const std::string& folder);
    // Closes the main window and waits for the program to end.
    ~StartedProgram();
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    bool Started() const { return window_ != nullptr; }
    // Seconds from the start to the main window shown and waiting for input, which it does only once
    // its first painting is done.
    double SecondsToShown() const { return secondsToShown_; }
    HWND Window() const { return window_; }

private:
    UniqueFile process_;
    UniqueFile thread_;
    HWND window_ = nullptr;
    double secondsToShown_ = 0;
};
