// The program block: the application object, its title, the main window and the message loop.
#include <windows.h>

#include <cstdlib>

#include "main/Unit1.h"
#include "vcl/Application.h"

// What the C++ runtime does when an exception escapes everything (which the error boundaries keep from
// happening). Its own handler prints the exception's demangled type to the standard error stream, which
// a window program has no console for, and brings the runtime's whole demangler into the exe (some
// 40 KiB of the 32-bit one) to do so. Ending at once is what it does after printing.
namespace __gnu_cxx {
void __verbose_terminate_handler()
{
    std::abort();
}
}  // namespace __gnu_cxx

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    TApplication application;
    application.Initialize();
    application.SetTitle("Zefirolo");
    application.CreateForm(Form1);
    application.Run();
    return 0;
}
