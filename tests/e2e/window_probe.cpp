// Looks at the program from outside, as another program of the same desktop would:
//   window_probe wait "<caption>"   waits (up to 20 s) until a visible top-level window has that caption
//   window_probe gone "<caption>"   waits until no window has it
// Exit code 0 when it happened, 1 when the time ran out.
#include <windows.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc != 3 || (std::strcmp(argv[1], "wait") != 0 && std::strcmp(argv[1], "gone") != 0)) {
        std::fprintf(stderr, "usage: window_probe wait|gone CAPTION\n");
        return 2;
    }
    bool wantPresent = std::strcmp(argv[1], "wait") == 0;
    for (int tick = 0; tick < 400; ++tick) {
        HWND window = FindWindowA(nullptr, argv[2]);
        bool present = window && IsWindowVisible(window);
        if (present == wantPresent) {
            if (present) {
                RECT rect{};
                GetWindowRect(window, &rect);
                std::printf("%ld %ld %ld %ld\n", rect.left, rect.top, rect.right, rect.bottom);
            }
            return 0;
        }
        Sleep(50);
    }
    return 1;
}
