// The hint as seen from outside the program:
//   pointer_probe hint    waits up to 20 s for a visible hint window; prints its screen rectangle
//                         (left top right bottom)
// Exit code 0 when done, 1 when the time ran out, 2 for a wrong call.
#include <windows.h>

#include <cstdio>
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
    std::fprintf(stderr, "usage: pointer_probe hint\n");
    return 2;
}
