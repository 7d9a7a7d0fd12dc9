// Looks at the program from outside, as another program of the same desktop (a screen reader, an
// automation tool) would. Every command waits up to 20 s for what it looks for; exit code 0 when found,
// 1 when the time ran out, 2 for a wrong call.
//   ui_probe wait CAPTION            a visible top-level window with that caption
//   ui_probe gone CAPTION            no visible window with that caption any more
//   ui_probe close CAPTION           asks the visible window with that caption to close (no wait)
//   ui_probe place CAPTION CONTROL   the screen point in the middle of a control: a button by its text
//                                    ("&Chiudi"), or drives, folders, files, icon (the icon's frame)
//   ui_probe item CAPTION LIST N     the screen point in the middle of item N of folders or files
//   ui_probe items CAPTION LIST      the items of folders or files, one a line
//   ui_probe labels CAPTION          the name, type and size labels, one a line
//   ui_probe focus CAPTION           the class and text of the control that has the keyboard focus
//   ui_probe message TITLE           the text of a message box with that title
//   ui_probe question CAPTION        the text of a message box that the window with that caption owns
//                                    (the Save As dialog's own questions, whatever their title)
//   ui_probe quiet TITLE MS          exit 0 when no message box with that title shows for MS ms
//   ui_probe taskbar                 the screen point in the middle of the one program button of the
//                                    desktop's taskbar (its buttons keep no text of their own)
//   ui_probe menu                    waits until a menu pops up on the desktop
//   ui_probe no-menu                 waits until no menu shows on the desktop
//   ui_probe menu-rect               the screen rectangle of the menu that pops up
//   ui_probe clipboard FOLDER        writes what the clipboard holds as CF_DIBV5, CF_DIB and "PNG" into
//                                    dibv5.bin, dib.bin and png.bin in FOLDER (each missing format, no
//                                    file), and prints the button face colour as RRGGBB
//   ui_probe empty-clipboard         empties the clipboard
//   ui_probe dropped N               the screen point in the middle of item N of the open drop-down list
//   ui_probe codepage                the ANSI code page (GetACP)
//   ui_probe tree                    every visible top-level window and its children: class, text, place
//   ui_probe rect CAPTION            the window's rectangle on the screen, and whether it is minimised
//   ui_probe minimise-button CAPTION the screen point in the middle of the window's minimise button, as
//                                    the window's own hit test places it (no frame promises a place)
//   ui_probe hint                    the screen rectangle of the visible hint window
//   ui_probe hint-shown TEXT         a visible hint window showing TEXT (else prints what it shows)
//   ui_probe hint-hidden             no visible hint window
//   ui_probe layout CAPTION [TEXT...] the probe's dpi, the window's client size, the tmHeight of the
//                                    labels' font and the lists' font, the face the labels' font was
//                                    given, the lists' item heights, then every window inside it, a
//                                    tab-separated line each: "window",
//                                    the parent's class, the class, the rectangle in the parent's
//                                    client area, the width of its text in the labels' font, its text;
//                                    then "measured", the width and each TEXT, in the same font
//   ui_probe pixels CAPTION          the image's client area as seen on the screen: its size, the
//                                    button face colour, then a line of RRGGBB colours per row
// With ZEFIROLO_DESKTOP set, the probe looks at the windows of that desktop instead of its own.
// Texts are printed in the ANSI code page, as the ANSI calls would show them; with --utf8 before the
// command, in UTF-8, each in its own letters whatever the code page.
// The probe is aware of the display's dpi: what it prints is in the screen's real pixels. Windows gives
// a program that is not aware the windows of an aware one in 96-dpi units instead (this Wine does not).
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "WindowReading.h"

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

// The code page texts are printed in: the ANSI one, or UTF-8 with --utf8.
UINT printedCodePage = CP_ACP;

// Texts come through the wide form: the narrow one of another process's window arrives cut short.
std::string Narrow(const std::wstring& wide)
{
    return window_reading::Narrow(wide, printedCodePage);
}

std::string TextOf(HWND window)
{
    return Narrow(window_reading::WideWindowText(window));
}

using window_reading::ClassName;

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
        std::string kind = ClassName(child);
        POINT place = ClientPlace(window, child);
        if (kind == "Button" && TextOf(child) == name)
            return child;
        if (kind == "ComboBox" && name == "drives")
            return child;
        if (kind == "TPanel" && name == "icon")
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

// A visible message box owned by `owner`; nullptr when there is none.
HWND OwnedMessageBox(HWND owner)
{
    for (HWND top : Children(GetDesktopWindow()))
        if (ClassName(top) == "#32770" && IsWindowVisible(top) && GetWindow(top, GW_OWNER) == owner)
            return top;
    return nullptr;
}

std::string MessageText(HWND box)
{
    std::string text;
    for (HWND child : Children(box))
        if (ClassName(child) == "Static" && GetDlgCtrlID(child) == 0xFFFF)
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
        if (ClassName(child) == "Button" && IsWindowVisible(child) && rect.left > 0)
            buttons.push_back(child);
    }
    return buttons.size() == 1 ? buttons[0] : nullptr;
}

// Whether a menu has popped up: a visible window of the system's menu class on the desktop.
bool MenuShown()
{
    for (HWND top : Children(GetDesktopWindow()))
        if (ClassName(top) == "#32768" && IsWindowVisible(top))
            return true;
    return false;
}

// The program's two fonts, the labels' bold one and the lists' regular one, made at the display's dpi
// as a program aware of it makes them.
struct ScaledFonts {
    static constexpr int kDesignHeight = -11;  // 8 points at 96 dpi

    explicit ScaledFonts(int dpi)
        : bold(Make(dpi, FW_BOLD, DEFAULT_CHARSET)), regular(Make(dpi, FW_NORMAL, ANSI_CHARSET))
    {
    }
    ~ScaledFonts()
    {
        DeleteObject(bold);
        DeleteObject(regular);
    }
    ScaledFonts(const ScaledFonts&) = delete;
    ScaledFonts& operator=(const ScaledFonts&) = delete;

    static HFONT Make(int dpi, int weight, BYTE charset)
    {
        return CreateFontA(MulDiv(kDesignHeight, dpi, 96), 0, 0, 0, weight, FALSE, FALSE, FALSE, charset,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                           "MS Sans Serif");
    }

    HFONT bold;
    HFONT regular;
};

// A DC of the whole screen, released with it.
class ScreenDc {
public:
    ScreenDc() : dc_(GetDC(nullptr)) {}
    ~ScreenDc() { ReleaseDC(nullptr, dc_); }
    ScreenDc(const ScreenDc&) = delete;
    ScreenDc& operator=(const ScreenDc&) = delete;
    HDC get() const { return dc_; }

private:
    HDC dc_;
};

// A memory DC with one object selected into it while it lives (a font, a bitmap).
class MemoryDcWith {
public:
    MemoryDcWith(HDC like, HGDIOBJ object) : dc_(CreateCompatibleDC(like)), old_(SelectObject(dc_, object)) {}
    ~MemoryDcWith()
    {
        SelectObject(dc_, old_);
        DeleteDC(dc_);
    }
    MemoryDcWith(const MemoryDcWith&) = delete;
    MemoryDcWith& operator=(const MemoryDcWith&) = delete;
    HDC get() const { return dc_; }

private:
    HDC dc_;
    HGDIOBJ old_;
};

int LineHeight(HDC like, HFONT font)
{
    MemoryDcWith dc(like, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc.get(), &metrics);
    return metrics.tmHeight;
}

// The face the font was mapped to: the display's fonts may not hold the one asked for.
std::string FaceName(HDC like, HFONT font)
{
    MemoryDcWith dc(like, font);
    char face[LF_FACESIZE] = {};
    GetTextFaceA(dc.get(), sizeof face, face);
    return face;
}

int TextWidth(HDC like, HFONT font, const std::wstring& text)
{
    MemoryDcWith dc(like, font);
    SIZE extent{};
    GetTextExtentPoint32W(dc.get(), text.c_str(), static_cast<int>(text.size()), &extent);
    return extent.cx;
}

// Every window inside `parent`, depth first, each after its parent.
void Descendants(HWND parent, std::vector<HWND>& found)
{
    for (HWND child : Children(parent)) {
        found.push_back(child);
        Descendants(child, found);
    }
}

void PrintLayout(HWND window, int argc, char** argv)
{
    ScreenDc screen;
    int dpi = GetDeviceCaps(screen.get(), LOGPIXELSY);
    ScaledFonts fonts(dpi);
    RECT client{};
    GetClientRect(window, &client);
    std::printf("dpi %d\nclient %ld %ld\n", dpi, client.right, client.bottom);
    std::printf("line-height bold %d regular %d\n", LineHeight(screen.get(), fonts.bold),
                LineHeight(screen.get(), fonts.regular));
    std::printf("font-face %s\n", FaceName(screen.get(), fonts.bold).c_str());

    std::vector<HWND> all;
    Descendants(window, all);
    std::vector<int> listItems;  // the list boxes' item heights, top first: the folders, the files
    int dropItems = -1;
    for (HWND child : all) {
        if (ClassName(child) == "ListBox")
            listItems.push_back(static_cast<int>(SendMessageW(child, LB_GETITEMHEIGHT, 0, 0)));
        if (ClassName(child) == "ComboBox")
            dropItems = static_cast<int>(SendMessageW(child, CB_GETITEMHEIGHT, 0, 0));
    }
    listItems.resize(2, -1);
    std::printf("item-height folders %d files %d drives %d\n", listItems[0], listItems[1], dropItems);

    for (HWND child : all) {
        RECT rect = window_reading::RectInParent(child);
        std::wstring text = window_reading::WideWindowText(child);
        std::printf("window\t%s\t%s\t%ld %ld %ld %ld\t%d\t%s\n", ClassName(GetParent(child)).c_str(),
                    ClassName(child).c_str(), rect.left, rect.top, rect.right, rect.bottom,
                    TextWidth(screen.get(), fonts.bold, text), Narrow(text).c_str());
    }
    for (int i = 3; i < argc; ++i)
        std::printf("measured\t%d\t%s\n", TextWidth(screen.get(), fonts.bold, window_reading::Wide(argv[i])), argv[i]);
}

// The image's client area copied from the screen, as the user sees it.
bool PrintPixels(HWND window)
{
    std::vector<HWND> all;
    Descendants(window, all);
    HWND image = nullptr;
    for (HWND child : all)
        if (ClassName(child) == "TImage")
            image = child;
    if (!image)
        return false;
    RECT client{};
    GetClientRect(image, &client);
    POINT origin{0, 0};
    ClientToScreen(image, &origin);
    const int width = client.right, height = client.bottom;

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    ScreenDc screen;
    HBITMAP copy = CreateDIBSection(screen.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!copy)
        return false;
    {
        MemoryDcWith dc(screen.get(), copy);
        BitBlt(dc.get(), 0, 0, width, height, screen.get(), origin.x, origin.y, SRCCOPY);
        GdiFlush();
        COLORREF face = GetSysColor(COLOR_BTNFACE);
        std::printf("size %d %d\nface %02X%02X%02X\n", width, height, GetRValue(face), GetGValue(face),
                    GetBValue(face));
        const auto* pixels = static_cast<const std::uint32_t*>(bits);  // 0x00RRGGBB each
        std::string row;
        for (int y = 0; y < height; ++y) {
            row.clear();
            char colour[8];
            for (int x = 0; x < width; ++x) {
                std::snprintf(colour, sizeof colour, "%06X", pixels[y * width + x] & 0xFFFFFFu);
                row += colour;
            }
            std::printf("%s\n", row.c_str());
        }
    }
    DeleteObject(copy);
    return true;
}

// The middle of the screen points for which the window's hit test gives `answer`, asked along its caption
// (from its top edge down to the first row of the client area); nothing when there are none.
std::optional<POINT> HitTestPlace(HWND window, LRESULT answer)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    auto hit = [window](LONG x, LONG y) { return SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)); };
    RECT found{rect.right, rect.bottom, rect.left, rect.top};
    for (LONG y = rect.top; y < rect.bottom && hit((rect.left + rect.right) / 2, y) != HTCLIENT; ++y)
        for (LONG x = rect.left; x < rect.right; ++x)
            if (hit(x, y) == answer) {
                found = {std::min(found.left, x), std::min(found.top, y), std::max(found.right, x + 1),
                         std::max(found.bottom, y + 1)};
            }
    if (found.left >= found.right)
        return std::nullopt;
    return POINT{(found.left + found.right) / 2, (found.top + found.bottom) / 2};
}

int Usage()
{
    std::fprintf(stderr, "usage: see the head of ui_probe.cpp\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    // Before any window is looked at: a program that is not aware of the dpi would see other windows
    // in 96-dpi units on Windows.
    SetProcessDPIAware();
    if (argc > 1 && std::strcmp(argv[1], "--utf8") == 0) {
        printedCodePage = CP_UTF8;
        --argc;
        ++argv;
    }
    if (const char* desktop = std::getenv("ZEFIROLO_DESKTOP")) {
        // Made by the program's start: it may not be there yet, nor ready to be joined (seen under load:
        // the desktop opens, and joining it fails at first).
        auto join = [desktop] {
            HDESK joined = OpenDesktopA(desktop, 0, FALSE, GENERIC_ALL);
            if (joined && SetThreadDesktop(joined))
                return true;
            if (joined)
                CloseDesktop(joined);
            return false;
        };
        if (!WaitFor(join))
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
        for (const std::wstring& item : window_reading::WideListBoxTexts(list))
            std::printf("%s\n", Narrow(item).c_str());
        return 0;
    }
    if (command == "labels" && argc == 3) {
        if (!findWindow())
            return 1;
        // The value labels stand at x 280, in the rows of the name, the type and the size.
        for (int row : {24, 44, 64})
            for (HWND child : Children(window))
                if (ClassName(child) == "Static" && ClientPlace(window, child).x == 280 &&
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
        std::printf("%s %s\n", ClassName(info.hwndFocus).c_str(), TextOf(info.hwndFocus).c_str());
        return 0;
    }
    if (command == "message" && argc == 3) {
        HWND box = nullptr;
        if (!WaitFor([&] { return (box = MessageBoxWindow(argv[2])) != nullptr; }))
            return 1;
        std::printf("%s\n", MessageText(box).c_str());
        return 0;
    }
    if (command == "question" && argc == 3) {
        HWND box = nullptr;
        if (!WaitFor([&] { return (window = VisibleWindow(argv[2])) && (box = OwnedMessageBox(window)); }))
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
    if (command == "codepage" && argc == 2) {
        std::printf("%u\n", GetACP());
        return 0;
    }
    if (command == "tree" && argc == 2) {
        for (HWND top : Children(GetDesktopWindow())) {
            if (!IsWindowVisible(top))
                continue;
            RECT rect{};
            GetWindowRect(top, &rect);
            std::printf("%s \"%s\" %ld %ld %ld %ld\n", ClassName(top).c_str(), TextOf(top).c_str(), rect.left, rect.top,
                        rect.right, rect.bottom);
            for (HWND child : Children(top)) {
                GetWindowRect(child, &rect);
                std::printf("  %s \"%s\" %ld %ld %ld %ld%s\n", ClassName(child).c_str(), TextOf(child).c_str(),
                            rect.left, rect.top, rect.right, rect.bottom, IsWindowVisible(child) ? "" : " hidden");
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
    if (command == "minimise-button" && argc == 3) {
        if (!findWindow())
            return 1;
        std::optional<POINT> button = HitTestPlace(window, HTMINBUTTON);
        if (!button)
            return 1;
        PrintPoint(*button);
        return 0;
    }
    if (command == "taskbar" && argc == 2) {
        HWND button = nullptr;
        if (!WaitFor([&] { return (button = TaskbarButton()) != nullptr; }, 5000))
            return 1;
        PrintPoint(Middle(button));
        return 0;
    }
    if (command == "menu" && argc == 2)
        return WaitFor(MenuShown) ? 0 : 1;
    if (command == "menu-rect" && argc == 2) {
        HWND menu = nullptr;
        auto shown = [&] {
            for (HWND top : Children(GetDesktopWindow()))
                if (ClassName(top) == "#32768" && IsWindowVisible(top))
                    return (menu = top) != nullptr;
            return false;
        };
        if (!WaitFor(shown))
            return 1;
        RECT rect{};
        GetWindowRect(menu, &rect);
        std::printf("%ld %ld %ld %ld\n", rect.left, rect.top, rect.right, rect.bottom);
        return 0;
    }
    if (command == "no-menu" && argc == 2)
        return WaitFor([] { return !MenuShown(); }) ? 0 : 1;
    if (command == "empty-clipboard" && argc == 2) {
        if (!WaitFor([] { return OpenClipboard(nullptr) != FALSE; }))
            return 1;
        EmptyClipboard();
        CloseClipboard();
        return 0;
    }
    if (command == "clipboard" && argc == 3) {
        if (!WaitFor([] { return OpenClipboard(nullptr) != FALSE; }))
            return 1;
        const std::pair<UINT, const char*> formats[] = {
            {CF_DIBV5, "dibv5.bin"}, {CF_DIB, "dib.bin"}, {RegisterClipboardFormatW(L"PNG"), "png.bin"}};
        for (const auto& [format, name] : formats) {
            HANDLE data = GetClipboardData(format);
            const void* bytes = data ? GlobalLock(data) : nullptr;
            if (!bytes)
                continue;
            const std::string path = std::string(argv[2]) + "\\" + name;
            if (FILE* file = std::fopen(path.c_str(), "wb")) {
                std::fwrite(bytes, 1, GlobalSize(data), file);
                std::fclose(file);
            }
            GlobalUnlock(data);
        }
        CloseClipboard();
        const COLORREF face = GetSysColor(COLOR_BTNFACE);
        std::printf("%02X%02X%02X\n", GetRValue(face), GetGValue(face), GetBValue(face));
        return 0;
    }
    if (command == "layout" && argc >= 3) {
        if (!findWindow())
            return 1;
        PrintLayout(window, argc, argv);
        return 0;
    }
    if (command == "pixels" && argc == 3)
        return findWindow() && PrintPixels(window) ? 0 : 1;
    return Usage();
}
