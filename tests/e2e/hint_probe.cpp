// Looks at the program's hints from outside, as another program of the same desktop would:
//   hint_probe place "<window caption>" "<button text>"  prints the screen point in the button's middle
//   hint_probe shown "<text>"                            waits until a hint window shows that text
//   hint_probe hidden                                    waits until no hint window shows
//   hint_probe close "<window caption>"                  asks that window to close
// Each waits up to 20 s; exit code 0 when it happened, 1 when the time ran out.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

namespace {

bool WaitFor(const std::function<bool()>& happened)
{
    for (int tick = 0; tick < 400; ++tick) {
        if (happened())
            return true;
        Sleep(50);
    }
    return false;
}

std::string TextOf(HWND window)
{
    char text[512] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

// The text of the visible hint window; empty when none shows.
std::string ShownHint()
{
    for (HWND hint = FindWindowExA(nullptr, nullptr, "THintWindow", nullptr); hint;
         hint = FindWindowExA(nullptr, hint, "THintWindow", nullptr))
        if (IsWindowVisible(hint))
            return TextOf(hint);
    return {};
}

HWND VisibleWindow(const char* caption)
{
    HWND window = FindWindowA(nullptr, caption);
    return window && IsWindowVisible(window) ? window : nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string command = argc > 1 ? argv[1] : "";
    if (command == "place" && argc == 4) {
        HWND button = nullptr;
        bool found = WaitFor([&] {
            HWND window = VisibleWindow(argv[2]);
            button = window ? FindWindowExA(window, nullptr, "Button", argv[3]) : nullptr;
            return button != nullptr;
        });
        if (!found)
            return 1;
        RECT rect{};
        GetWindowRect(button, &rect);
        std::printf("%ld %ld\n", (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        return 0;
    }
    if (command == "shown" && argc == 3) {
        bool shown = WaitFor([&] { return ShownHint() == argv[2]; });
        if (!shown)
            std::printf("the hint shows \"%s\"\n", ShownHint().c_str());
        return shown ? 0 : 1;
    }
    if (command == "hidden" && argc == 2)
        return WaitFor([] { return ShownHint().empty(); }) ? 0 : 1;
    if (command == "close" && argc == 3) {
        HWND window = VisibleWindow(argv[2]);
        return window && PostMessageA(window, WM_CLOSE, 0, 0) ? 0 : 1;
    }
    std::fprintf(stderr, "usage: hint_probe place CAPTION TEXT | shown TEXT | hidden | close CAPTION\n");
    return 2;
}
