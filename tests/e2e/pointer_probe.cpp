// The pointer's side of the session, seen and set from outside the program:
//   pointer_probe hint            waits up to 20 s for a visible hint window; prints its screen rectangle
//                                 (left top right bottom)
//   pointer_probe swap 0|1        sets whether the mouse buttons are swapped (1: the physical right button
//                                 is the primary one), for the programs started after it; prints the
//                                 setting it replaced
//   pointer_probe swapped         prints the setting in force: 0 or 1
// With ZEFIROLO_DESKTOP set, the probe looks at the windows of that desktop instead of its own.
// Exit code 0 when done, 1 when the time ran out or the setting was refused, 2 for a wrong call.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

HWND VisibleHint()
{
    for (HWND hint = FindWindowExA(nullptr, nullptr, "THintWindow", nullptr); hint;
         hint = FindWindowExA(nullptr, hint, "THintWindow", nullptr))
        if (IsWindowVisible(hint))
            return hint;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string command = argc > 1 ? argv[1] : "";
    if (command == "hint" && argc == 2) {
        HDESK joined = nullptr;  // made by the program's start: it may not be there yet
        for (int waited = 0; getenv("ZEFIROLO_DESKTOP") && !joined; waited += 50) {
            if (waited > 20000)
                return 1;
            if (!(joined = OpenDesktopA(getenv("ZEFIROLO_DESKTOP"), 0, FALSE, GENERIC_ALL)))
                Sleep(50);
        }
        if (joined && !SetThreadDesktop(joined))
            return 1;
        for (int waited = 0; waited <= 20000; waited += 50) {
            if (HWND hint = VisibleHint()) {
                RECT rect{};
                GetWindowRect(hint, &rect);
                std::printf("%ld %ld %ld %ld\n", rect.left, rect.top, rect.right, rect.bottom);
                return 0;
            }
            Sleep(50);
        }
        return 1;
    }
    if (command == "swap" && argc == 3 && (std::strcmp(argv[2], "0") == 0 || std::strcmp(argv[2], "1") == 0)) {
        int before = GetSystemMetrics(SM_SWAPBUTTON) ? 1 : 0;
        // Kept in the user's settings, where every program started later reads it.
        if (!SystemParametersInfoA(SPI_SETMOUSEBUTTONSWAP, argv[2][0] == '1' ? 1 : 0, nullptr,
                                   SPIF_UPDATEINIFILE | SPIF_SENDCHANGE))
            return 1;
        std::printf("%d\n", before);
        return 0;
    }
    if (command == "swapped" && argc == 2) {
        std::printf("%d\n", GetSystemMetrics(SM_SWAPBUTTON) ? 1 : 0);
        return 0;
    }
    std::fprintf(stderr, "usage: pointer_probe hint | swap 0|1 | swapped\n");
    return 2;
}
