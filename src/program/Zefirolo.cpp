// The entry point: the program block (main/ProgramBlock.h), which ends every error of the start.
#include <windows.h>

#include <cstdlib>

#include "main/ProgramBlock.h"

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

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) noexcept
{
    return RunProgram();
}
