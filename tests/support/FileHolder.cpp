/*
 * Starts a helper program on a file and waits until a probing open of that file fails with a
 * sharing violation, the sign that the helper has taken it. The wait runs through PumpUntil, so
 * this thread's messages are still dispatched meanwhile. The constructor's failure path and the
 * destructor both finish through End, which kills the helper and closes its handles.
 */
#include "FileHolder.h"

#include <chrono>
#include <stdexcept>

#include "Fixtures.h"
#include "platform/Handles.h"

namespace testing_support {

FileHolder::FileHolder(const std::string& path)
{
    const std::string holder = BesideThisTest("file_holder.exe");
    // Each path is quoted so that a space in it does not split the argument.
    std::string command = "\"" + holder + "\" \"" + path + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessA(holder.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process_))
        throw std::runtime_error("cannot start " + holder);
    // Held once nobody else may open it for reading; a holder that ended has given up.
    bool ended = false;
    bool held = PumpUntil(
        [&] {
            ended = WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0;
            UniqueFile probe(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                         OPEN_EXISTING, 0, nullptr));
            return ended || (!probe && GetLastError() == ERROR_SHARING_VIOLATION);
        },
        std::chrono::seconds(60));  // a new Wine process can take long to start on a busy machine
    if (!held || ended) {
        DWORD code = 0;
        GetExitCodeProcess(process_.hProcess, &code);
        // A constructor that throws never reaches the destructor, so the helper is ended here,
        // after its exit code was read through the handle End closes.
        End();
        throw std::runtime_error(ended
                                     ? "the holder ended with code " + std::to_string(code) + " before it took " + path
                                     : "the holder did not take " + path);
    }
}

FileHolder::~FileHolder()
{
    End();
}

void FileHolder::End()
{
    TerminateProcess(process_.hProcess, 0);
    // TerminateProcess returns before the process is gone; the wait, five seconds at the longest,
    // gives it time to let go of the file.
    WaitForSingleObject(process_.hProcess, 5000);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

}  // namespace testing_support
