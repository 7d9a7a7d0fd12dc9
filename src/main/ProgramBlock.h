// The program block: the application object, its title, the main window and the message loop.
#pragma once

// Runs the program; its exit code: 0 once the main window has closed, 1 when the application or its
// main window could not be made. Such an error is shown as every other is, in a message box with the
// application's title.
int RunProgram() noexcept;
