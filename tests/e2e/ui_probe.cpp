// Looks at the program from outside, as another program of the same desktop (a screen reader, an
// automation tool) would. Every command waits up to 20 s for what it looks for; exit code 0 when found,
// 1 when the time ran out, 2 for a wrong call.
//   ui_probe wait CAPTION            a visible top-level window with that caption
//   ui_probe gone CAPTION            no visible window with that caption any more
//   ui_probe close CAPTION           asks the visible window with that caption to close (no wait)
//   ui_probe place CAPTION CONTROL   the screen point in the middle of a control: a button by its text
//                                    ("&Chiudi"), or drives, folders, files
//   ui_probe item CAPTION LIST N     the screen point in the middle of item N of folders or files
//   ui_probe items CAPTION LIST      the items of folders or files, one a line
//   ui_probe labels CAPTION          the name, type and size labels, one a line
//   ui_probe focus CAPTION           the class and text of the control that has the keyboard focus
//   ui_probe message TITLE           the text of a message box with that title
//   ui_probe quiet TITLE MS          exit 0 when no message box with that title shows for MS ms
//   ui_probe taskbar                 the screen point in the middle of the one program button of the
//                                    desktop's taskbar (its buttons keep no text of their own)
//   ui_probe dropped N               the screen point in the middle of item N of the open drop-down list
//   ui_probe tree                    every visible top-level window and its children: class, text, place
//   ui_probe rect CAPTION            the window's rectangle on the screen, and whether it is minimised
//   ui_probe hint                    the screen rectangle of the visible hint window
//   ui_probe hint-shown TEXT         a visible hint window showing TEXT (else prints what it shows)
//   ui_probe hint-hidden             no visible hint window
// With ZEFIROLO_DESKTOP set, the probe looks at the windows of that desktop instead of its own.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

bool WaitFor(const std::function<bool()>& happened, int milliseconds = 20000)
{
    for (int waited = 0;; waited += 50) {
        if (happened())
            return true;
        if (waited >= milliseconds)
            return false;
        Sleep(50);
    }
}

// Texts come through the wide form: the narrow one of another process's window arrives cut short.
std::string Narrow(const std::wstring& wide)
{
    int length = WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, text.data(), length, nullptr, nullptr);
    text.resize(text.size() - 1);
    return text;
}

std::string TextOf(HWND window)
{
    wchar_t text[1024] = {};
    SendMessageW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text));
    return Narrow(text);
}

std::string ClassOf(HWND window)
{
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

HWND VisibleWindow(const char* caption, const char* className = nullptr)
{
    HWND window = FindWindowA(className, caption);
    return window && IsWindowVisible(window) ? window : nullptr;
}

std::vector<HWND> Children(HWND parent)
{
    std::vector<HWND> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

POINT ClientPlace(HWND parent, HWND child)
{
    RECT rect{};
    GetWindowRect(child, &rect);
    POINT place{rect.left, rect.top};
    ScreenToClient(parent, &place);
    return place;
}

// A control of the main window: a button by its text, or one of the three lists by its kind and place.
HWND Control(HWND window, const std::string& name)
{
    for (HWND child : Children(window)) {
        std::string kind = ClassOf(child);
        POINT place = ClientPlace(window, child);
        if (kind == "Button" && TextOf(child) == name)
            return child;
        if (kind == "ComboBox" && name == "drives")
            return child;
        if (kind == "ListBox" && ((name == "folders" && place.y < 100) || (name == "files" && place.y >= 100)))
            return child;
    }
    return nullptr;
}

void PrintPoint(POINT point)
{
    std::printf("%ld %ld\n", point.x, point.y);
}

POINT Middle(HWND control)
{
    RECT rect{};
    GetWindowRect(control, &rect);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// A point in item `index` of a list box, on the screen (near its left edge, where the text is).
POINT ItemMiddle(HWND list, int index)
{
    int top = static_cast<int>(SendMessageW(list, LB_GETTOPINDEX, 0, 0));
    int height = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
    POINT point{20, (index - top) * height + height / 2};
    ClientToScreen(list, &point);
    return point;
}

// The visible hint window; nullptr when none shows.
HWND VisibleHint()
{
    for (HWND hint = FindWindowExA(nullptr, nullptr, "THintWindow", nullptr); hint;
         hint = FindWindowExA(nullptr, hint, "THintWindow", nullptr))
        if (IsWindowVisible(hint))
            return hint;
    return nullptr;
}

std::string ShownHint()
{
    HWND hint = VisibleHint();
    return hint ? TextOf(hint) : std::string();
}

void PrintRect(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    std::printf("%ld %ld %ld %ld\n", rect.left, rect.top, rect.right, rect.bottom);
}

// The message box of `title`: a dialog of the system's class; its text is its static without an id
// of a button.
HWND MessageBoxWindow(const char* title)
{
    HWND box = FindWindowA("#32770", title);
    return box && IsWindowVisible(box) ? box : nullptr;
}

std::string MessageText(HWND box)
{
    std::string text;
    for (HWND child : Children(box))
        if (ClassOf(child) == "Static" && GetDlgCtrlID(child) == 0xFFFF)
            text = TextOf(child);
    return text;
}

// The one visible button of the desktop's taskbar right of its Start button; nullptr when there is
// none, or more than one.
HWND TaskbarButton()
{
    HWND taskbar = FindWindowA("Shell_TrayWnd", nullptr);
    if (!taskbar)
        return nullptr;
    std::vector<HWND> buttons;
    for (HWND child : Children(taskbar)) {
        RECT rect{};
        GetWindowRect(child, &rect);
        if (ClassOf(child) == "Button" && IsWindowVisible(child) && rect.left > 0)
            buttons.push_back(child);
    }
    return buttons.size() == 1 ? buttons[0] : nullptr;
}

int Usage()
{
    std::fprintf(stderr, "usage: see the head of ui_probe.cpp\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (const char* desktop = std::getenv("ZEFIROLO_DESKTOP")) {
        HDESK joined = nullptr;  // made by the program's start: it may not be there yet
        if (!WaitFor([&] { return (joined = OpenDesktopA(desktop, 0, FALSE, GENERIC_ALL)) != nullptr; }) ||
            !SetThreadDesktop(joined))
            return 1;
    }
    std::string command = argc > 1 ? argv[1] : "";
    HWND window = nullptr;
    auto findWindow = [&] { return WaitFor([&] { return (window = VisibleWindow(argv[2])) != nullptr; }); };
    auto findControl = [&] {
        HWND control = nullptr;
        WaitFor([&] { return (window = VisibleWindow(argv[2])) && (control = Control(window, argv[3])); });
        return control;
    };

    if (command == "wait" && argc == 3)
        return findWindow() ? 0 : 1;
    if (command == "gone" && argc == 3)
        return WaitFor([&] { return VisibleWindow(argv[2]) == nullptr; }) ? 0 : 1;
    if (command == "close" && argc == 3) {
        window = VisibleWindow(argv[2]);
        return window && PostMessageA(window, WM_CLOSE, 0, 0) ? 0 : 1;
    }
    if (command == "hint" && argc == 2) {
        HWND hint = nullptr;
        if (!WaitFor([&] { return (hint = VisibleHint()) != nullptr; }))
            return 1;
        PrintRect(hint);
        return 0;
    }
    if (command == "hint-shown" && argc == 3) {
        if (WaitFor([&] { return ShownHint() == argv[2]; }))
            return 0;
        std::printf("the hint shows \"%s\"\n", ShownHint().c_str());
        return 1;
    }
    if (command == "hint-hidden" && argc == 2)
        return WaitFor([] { return VisibleHint() == nullptr; }) ? 0 : 1;
    if (command == "place" && argc == 4) {
        HWND control = findControl();
        if (!control)
            return 1;
        PrintPoint(Middle(control));
        return 0;
    }
    if (command == "item" && argc == 5) {
        HWND list = findControl();
        if (!list)
            return 1;
        PrintPoint(ItemMiddle(list, std::atoi(argv[4])));
        return 0;
    }
    if (command == "items" && argc == 4) {
        HWND list = findControl();
        if (!list)
            return 1;
        int count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            wchar_t item[1024] = {};
            SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item));
            std::printf("%s\n", Narrow(item).c_str());
        }
        return 0;
    }
    if (command == "labels" && argc == 3) {
        if (!findWindow())
            return 1;
        // The value labels stand at x 280, in the rows of the name, the type and the size.
        for (int row : {24, 44, 64})
            for (HWND child : Children(window))
                if (ClassOf(child) == "Static" && ClientPlace(window, child).x == 280 &&
                    ClientPlace(window, child).y == row)
                    std::printf("%s\n", TextOf(child).c_str());
        return 0;
    }
    if (command == "focus" && argc == 3) {
        if (!findWindow())
            return 1;
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
        if (!info.hwndFocus)
            return 1;
        std::printf("%s %s\n", ClassOf(info.hwndFocus).c_str(), TextOf(info.hwndFocus).c_str());
        return 0;
    }
    if (command == "message" && argc == 3) {
        HWND box = nullptr;
        if (!WaitFor([&] { return (box = MessageBoxWindow(argv[2])) != nullptr; }))
            return 1;
        std::printf("%s\n", MessageText(box).c_str());
        return 0;
    }
    if (command == "quiet" && argc == 4)
        return WaitFor([&] { return MessageBoxWindow(argv[2]) != nullptr; }, std::atoi(argv[3])) ? 1 : 0;
    if (command == "dropped" && argc == 3) {
        HWND list = nullptr;
        if (!WaitFor([&] { return (list = VisibleWindow(nullptr, "ComboLBox")) != nullptr; }))
            return 1;
        PrintPoint(ItemMiddle(list, std::atoi(argv[2])));
        return 0;
    }
    if (command == "tree" && argc == 2) {
        for (HWND top : Children(GetDesktopWindow())) {
            if (!IsWindowVisible(top))
                continue;
            RECT rect{};
            GetWindowRect(top, &rect);
            std::printf("%s \"%s\" %ld %ld %ld %ld\n", ClassOf(top).c_str(), TextOf(top).c_str(), rect.left, rect.top,
                        rect.right, rect.bottom);
            for (HWND child : Children(top)) {
                GetWindowRect(child, &rect);
                std::printf("  %s \"%s\" %ld %ld %ld %ld%s\n", ClassOf(child).c_str(), TextOf(child).c_str(), rect.left,
                            rect.top, rect.right, rect.bottom, IsWindowVisible(child) ? "" : " hidden");
            }
        }
        return 0;
    }
    if (command == "rect" && argc == 3) {
        window = FindWindowA(nullptr, argv[2]);
        if (!window)
            return 1;
        RECT rect{};
        GetWindowRect(window, &rect);
        std::printf("%ld %ld %ld %ld %s %s\n", rect.left, rect.top, rect.right, rect.bottom,
                    IsWindowVisible(window) ? "visible" : "hidden", IsIconic(window) ? "minimised" : "normal");
        return 0;
    }
    if (command == "taskbar" && argc == 2) {
        HWND button = nullptr;
        if (!WaitFor([&] { return (button = TaskbarButton()) != nullptr; }, 5000))
            return 1;
        PrintPoint(Middle(button));
        return 0;
    }
    return Usage();
}
