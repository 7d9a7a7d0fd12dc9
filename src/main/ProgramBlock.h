// The program block: the application object, its title, the main window and the message loop.
#pragma once

class TApplication;

// Makes the program's windows in the application: MakeMainWindow, the main window (Form1); a test's
// own maker may fail as the making of a window can.
using WindowMaker = void (*)(TApplication& application);
void MakeMainWindow(TApplication& application);

// Runs the program; its exit code: 0 once the main window has closed, 1 when the application or its
// windows could not be made. Such an error is shown as every other is, in a message box with the
// application's title. Form1 names no window once the application is gone.
int RunProgram(WindowMaker makeWindows = MakeMainWindow) noexcept;
