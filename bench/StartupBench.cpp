// Start-up: from starting the process to its main window shown and painted, for the program and for
// a minimal program with one empty window, started the same way; and the size of the release exe.
#include "Benches.h"

#include <windows.h>

#include <string>

namespace {

std::string BesideThisExe(const std::string& relative)
{
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string folder = self;
    return folder.substr(0, folder.find_last_of('\\') + 1) + relative;
}

// Seconds until a visible window with `caption` exists and its process waits for input, which it
// does only once the first painting is done.
double StartOnce(const std::string& exe, const char* caption)
{
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::string command = "\"" + exe + "\"";
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    if (!CreateProcessA(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return -1;
    HWND window = nullptr;
    while (!(window = FindWindowA(nullptr, caption)) || !IsWindowVisible(window))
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
    std::string program = BesideThisExe("..\\Zefirolo.exe");
    std::string minimal = BesideThisExe("minimal_window.exe");
    double programBest = 1e300, minimalBest = 1e300;
    for (int round = 0; round < 7; ++round) {  // interleaved: a busy spell falls on both alike
        programBest = std::min(programBest, StartOnce(program, "      Zefirolo e cattura icona"));
        minimalBest = std::min(minimalBest, StartOnce(minimal, "Minimal window"));
    }
    table.Add({"start-up to window shown and painted / minimal window program", programBest / minimalBest, "x",
               "<= 1.3", programBest / minimalBest <= 1.3});

    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!releaseExe.empty() && GetFileAttributesExA(releaseExe.c_str(), GetFileExInfoStandard, &data)) {
        double kib = static_cast<double>(data.nFileSizeLow) / 1024.0;
        table.Add({"size of the 32-bit release exe", kib, "KiB", "< 400", kib < 400});
    }
}
