// The first click after start-up, as the user makes it: the program started from outside, a file of its
// list clicked once the window is up, then other files of the same kind. The first one pays the shell's
// first query of the run; it is set against a later click, and against the same clicks in the plain
// Win32 window (plain_window.cpp), whose click asks the shell and the file's size alone and shows
// nothing.
#include "Benches.h"
#include "Folders.h"
#include "StartedProgram.h"

#include <windows.h>

#include <climits>
#include <string>
#include <vector>

namespace {

// The quickest a user clicks a file after the window has come up: finding the list and the file in
// it takes longer. A program may use this time; a click sooner than any user's would not show that.
constexpr DWORD kUserReactionMs = 300;
constexpr int kLaterClicks = 8;

struct ChildSearch {
    const wchar_t* className;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectChild(HWND child, LPARAM data) noexcept
{
    auto* search = reinterpret_cast<ChildSearch*>(data);
    wchar_t name[32] = {};
    GetClassNameW(child, name, 32);
    if (!search->className || lstrcmpiW(name, search->className) == 0)
        search->found.push_back(child);
    return TRUE;
}

std::vector<HWND> Children(HWND window, const wchar_t* className)
{
    ChildSearch search{className, {}};
    EnumChildWindows(window, CollectChild, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The file list of either window: the lowest of its two list boxes.
HWND FileListOf(HWND window)
{
    HWND lowest = nullptr;
    LONG lowestTop = LONG_MIN;
    for (HWND list : Children(window, L"ListBox")) {
        RECT bounds{};
        GetWindowRect(list, &bounds);
        if (bounds.top > lowestTop) {
            lowestTop = bounds.top;
            lowest = list;
        }
    }
    return lowest;
}

// The window's text, read as another process reads it.
std::wstring TextOf(HWND window)
{
    wchar_t text[MAX_PATH] = {};
    SendMessageW(window, WM_GETTEXT, MAX_PATH, reinterpret_cast<LPARAM>(text));
    return text;
}

std::wstring ItemText(HWND list, int index)
{
    wchar_t text[MAX_PATH] = {};
    // The wide form: the ANSI one comes across processes cut to its first character under Wine.
    SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
    return text;
}

// Whether some control of the window shows the start of the file's name (the shell's display name
// leaves the extension out where the user has it hidden).
bool ShowsName(HWND window, const std::wstring& name)
{
    for (HWND child : Children(window, nullptr)) {
        const std::wstring text = TextOf(child);
        if (text.size() >= 4 && name.rfind(text, 0) == 0)
            return true;
    }
    return false;
}

// A click on an item of a started program's file list: the primary button pressed and let go over it,
// each message handled before the next, then the window's painting of what the click changed. Sent,
// not posted: the list handles each one as it handles the mouse's, and the time ends when the
// program is done with it.
struct Click {
    double seconds;
    bool selected;  // the list selected the clicked item
    bool shown;     // the window shows the item's name
    bool painted;   // nothing of the window was left to paint when the time ended
};

// Whether the window or any of its controls has something left to paint.
bool LeftToPaint(HWND window)
{
    if (GetUpdateRect(window, nullptr, FALSE))
        return true;
    for (HWND child : Children(window, nullptr)) {
        if (GetUpdateRect(child, nullptr, FALSE))
            return true;
    }
    return false;
}

Click ClickItem(HWND window, HWND list, int index)
{
    const int height = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
    const LPARAM point = MAKELPARAM(8, index * height + height / 2);
    Click click{};
    click.seconds = Seconds([&] {
        SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, point);
        SendMessageW(list, WM_LBUTTONUP, 0, point);
        RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    });
    click.painted = !LeftToPaint(window);
    click.selected = SendMessageW(list, LB_GETCURSEL, 0, 0) == index;
    click.shown = ShowsName(window, ItemText(list, index));
    return click;
}

// One start of `exe` in `folder`: the first click, and the median of the later ones.
struct Clicks {
    double first = 0;
    double later = 0;
    bool selected = false;  // every click selected its file
    bool shown = false;     // every click showed its file's name
    bool painted = false;   // every click was painted when its time ended
};

Clicks ClicksAfterStart(const std::string& exe, const std::string& folder)
{
    Clicks clicks;
    const StartedProgram started(exe, folder);
    HWND list = started.Started() ? FileListOf(started.Window()) : nullptr;
    if (!list || SendMessageW(list, LB_GETCOUNT, 0, 0) <= kLaterClicks)
        return clicks;
    Sleep(kUserReactionMs);
    const Click first = ClickItem(started.Window(), list, 0);
    clicks.first = first.seconds;
    clicks.selected = first.selected;
    clicks.shown = first.shown;
    clicks.painted = first.painted;
    Rounds later;
    for (int index = 1; index <= kLaterClicks; ++index) {
        const Click click = ClickItem(started.Window(), list, index);
        later.Add(click.seconds);
        clicks.selected = clicks.selected && click.selected;
        clicks.shown = clicks.shown && click.shown;
        clicks.painted = clicks.painted && click.painted;
    }
    clicks.later = later.Median();
    return clicks;
}

}  // namespace

void BenchFirstClick(BenchTable& table, const ReleasedPrograms& programs)
{
    // Files of one kind, so that a later click differs from the first only by coming later.
    const std::string folder = FixtureFolder("zefirolo-bench-click", kLaterClicks + 1);
    Rounds first, later, plainFirst, plainLater;
    bool selected = true, shown = true, painted = true;
    for (int round = 0; round < 11; ++round) {  // interleaved: a busy spell falls on both alike
        const Clicks program = ClicksAfterStart(programs.program, folder);
        const Clicks plain = ClicksAfterStart(programs.plain, folder);
        first.Add(program.first);
        later.Add(program.later);
        plainFirst.Add(plain.first);
        plainLater.Add(plain.later);
        selected = selected && program.selected && plain.selected;
        shown = shown && program.shown;
        painted = painted && program.painted && plain.painted;
    }
    table.Add("every click selected its file, in both programs (1 = yes)", selected ? 1.0 : 0.0, "",
              Target::Exactly(1));
    table.Add("every click in the program showed its file's name (1 = yes)", shown ? 1.0 : 0.0, "", Target::Exactly(1));
    table.Add("every click was painted when its time ended, in both programs (1 = yes)", painted ? 1.0 : 0.0, "",
              Target::Exactly(1));
    table.Add("first click after start-up, 0.3 s after the window is up, shown and painted: ms", first.Times(1000),
              "ms", Target::None());
    table.Add("a later click on a file of the same kind: ms", later.Times(1000), "ms", Target::None());
    // A first click costs some milliseconds more than a later one whatever is asked ahead (a later
    // click of about 8 ms makes a tighter ratio follow the machine's load).
    table.Add("first click after start-up / a later click", first.Per(later), "x", Target::AtMost(2));
    table.Add("plain window, its click the shell's and the size's query alone: first click: ms", plainFirst.Times(1000),
              "ms", Target::None());
    table.Add("plain window, the shell's query alone: a later click: ms", plainLater.Times(1000), "ms", Target::None());
    table.Add("plain window, the shell's query alone: first click / a later click", plainFirst.Per(plainLater), "x",
              Target::None());
    table.Add("first click after start-up / the plain window's first click (the shell's query alone)",
              first.Per(plainFirst), "x", Target::None());
}
