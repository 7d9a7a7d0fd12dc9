// A test fixture holding the real application object and main window, made in the test's process the
// way the program makes them, in a folder the test chooses.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Fixtures.h"
#include "WindowReading.h"
#include "lists/FileListBox.h"
#include "main/Unit1.h"
#include "vcl/Application.h"
#include "vcl/HintTimers.h"
#include "vcl/Screen.h"

namespace testing_support {

class MainWindowTest : public ::testing::Test {
protected:
    // Makes the window with `folder` as the process's current folder (empty: the test's own folder), and
    // the application with the hint timers `makeHintTimers` makes.
    void OpenWindow(const std::string& folder = {}, const HintTimersMaker& makeHintTimers = MakeWindowHintTimers);
    void TearDown() override;
    // A file list of the test's own on the open window, where the window's list stands, showing the
    // current folder: its typing search reads `clock`, and its hourglass shows on `screen`.
    TFileListBox* AddFileList(TFileListBox::MillisecondClock clock, TScreen& screen = Screen());

    std::unique_ptr<TApplication> application_;
    TForm1* form_ = nullptr;  // owned by application_
};

// The control's window text, read as another process would (in its wide form), and that narrowed to
// the ANSI code page as the ANSI calls show it.
using window_reading::WideWindowText;
std::string WindowText(HWND window);
using window_reading::ClassName;
using window_reading::RectInParent;
LOGFONTA FontOf(HWND window);
// What Windows does when the window `form` reaches a monitor of `dpi`: asks for its size at the new
// DPI, then tells it of the change with the rectangle Windows suggests. Wine gives every monitor the
// one DPI of the session and never sends these messages.
void MoveToMonitorOfDpi(HWND form, int dpi);

// The first visible top-level window that `matches`; nullptr when none does.
HWND FindVisibleTopWindow(const std::function<bool(HWND)>& matches);

}  // namespace testing_support
