// Start-up: from starting the process to its main window shown and painted. The program against a
// plain Win32 program that makes the same window, with the same controls, texts, fonts and pictures,
// without the component layer (plain_window.cpp), both started in the same small folder. Then the
// program started in a folder of 100,000 files against started in an empty one: the difference is
// what the user waits for the folder, set against the enumeration with one sort. And the size of the
// release exe.
#include "Benches.h"
#include "Folders.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

std::string BesideThisExe(const std::string& relative)
{
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string folder = self;
    return folder.substr(0, folder.find_last_of('\\') + 1) + relative;
}

struct WindowSearch {
    DWORD processId;
    HWND found;
};

// Stops the enumeration at a visible top-level window of the searched process with the main window's
// caption.
BOOL CALLBACK TakeShownWindow(HWND window, LPARAM data) noexcept
{
    auto* wanted = reinterpret_cast<WindowSearch*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    char caption[64] = {};
    GetWindowTextA(window, caption, sizeof caption);
    if (owner == wanted->processId && IsWindowVisible(window) &&
        std::strcmp(caption, "      Zefirolo e cattura icona") == 0) {
        wanted->found = window;
        return FALSE;
    }
    return TRUE;
}

// A visible top-level window of the process with the main window's caption.
HWND ShownWindowOf(DWORD processId)
{
    WindowSearch search{processId, nullptr};
    EnumWindows(TakeShownWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Seconds until the process started in `folder` shows its main window and waits for input, which it
// does only once the first painting is done.
double StartOnce(const std::string& exe, const std::string& folder)
{
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::string command = "\"" + exe + "\"";
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    if (!CreateProcessA(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                        &process))
        return -1;
    HWND window = nullptr;
    while (!(window = ShownWindowOf(process.dwProcessId)))
        Sleep(1);
    WaitForInputIdle(process.hProcess, 10000);
    QueryPerformanceCounter(&end);
    PostMessageA(window, WM_CLOSE, 0, 0);
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

}  // namespace

void BenchStartup(BenchTable& table, const std::string& releaseExe)
{
    // Stripped copies, made by tools/bench.sh: the program as it is released, and the baseline alike,
    // so that neither loads the debug sections of these builds.
    const std::string program = BesideThisExe("stripped\\Zefirolo.exe");
    const std::string plain = BesideThisExe("stripped\\plain_window.exe");
    const std::string small = FixtureFolder("zefirolo-bench-small", 50);
    const std::string empty = FixtureFolder("zefirolo-bench-empty", 0);
    const std::string big = FixtureFolder("zefirolo-bench-100000", 100000);

    double programBest = 1e300, plainBest = 1e300;
    for (int round = 0; round < 11; ++round) {  // interleaved: a busy spell falls on both alike
        programBest = std::min(programBest, StartOnce(program, small));
        plainBest = std::min(plainBest, StartOnce(plain, small));
    }
    table.Add({"start-up to window shown and painted / plain Win32, same window", programBest / plainBest, "x",
               "<= 1.1", programBest / plainBest <= 1.1});

    double inEmpty = 1e300, inBig = 1e300, baseline = 1e300;
    for (int round = 0; round < 5; ++round) {
        inEmpty = std::min(inEmpty, StartOnce(program, empty));
        inBig = std::min(inBig, StartOnce(program, big));
        baseline = std::min(baseline, BestSeconds(1, [&] {
            std::vector<std::string> names = Enumerate(big);
            SortWithoutRegardToCase(names);
        }));
    }
    table.Add({"start-up in the 100k folder - in an empty one: seconds", inBig - inEmpty, "s", "", true});
    table.Add({"start-up in the 100k folder - in an empty one / (enumeration + one sort)", (inBig - inEmpty) / baseline,
               "x", "<= 0.7", (inBig - inEmpty) / baseline <= 0.7});

    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!releaseExe.empty() && GetFileAttributesExA(releaseExe.c_str(), GetFileExInfoStandard, &data)) {
        double kib = static_cast<double>(data.nFileSizeLow) / 1024.0;
        table.Add({"size of the 32-bit release exe", kib, "KiB", "< 400", kib < 400});
    }
}
