// Helpers shared by the tests that run under Wine: fixture folders on disk and message pumping.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "WindowReading.h"
#include "platform/Paths.h"

namespace testing_support {

// The wide form of an ANSI text, and the ANSI form of a wide one as the ANSI calls show names: best
// fit, and '?' for what the code page lacks.
using window_reading::Narrow;
using window_reading::Wide;

// The process's current folder as the program gives it, in the ANSI code page in which the fixtures
// name their folders.
inline std::string CurrentDirectory()
{
    return Narrow(CurrentFolder());
}

// A folder made for one test under the system's temporary folder, removed with all it holds at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "\\" + name; }
    // The full path of `name` in its wide form, for names in any script.
    std::wstring operator/(const std::wstring& name) const { return Wide(path_) + L"\\" + name; }
    // Creates a file holding `contents`, with the given attributes; returns its full path.
    std::string AddFile(const std::string& name, const std::string& contents = {},
                        DWORD attributes = FILE_ATTRIBUTE_NORMAL) const;
    std::string AddFolder(const std::string& name, DWORD attributes = FILE_ATTRIBUTE_DIRECTORY) const;
    // The same for names in the wide form, made through the `\\?\` form: names the ANSI code page
    // cannot spell, and names the path rules would change (a trailing dot or space, a device name).
    // `name` may hold a folder below this one ("cartella.\\dentro.txt"). Each returns the full path
    // in its plain wide form.
    std::wstring AddWideFile(const std::wstring& name, const std::string& contents = {}) const;
    std::wstring AddWideFolder(const std::wstring& name) const;

private:
    std::string path_;
};

// A file's bytes; empty when it cannot be read. The wide form reaches a path of any length.
std::vector<unsigned char> ReadFileBytes(const std::string& path);
std::vector<unsigned char> ReadFileBytes(const std::wstring& path);
// What a folder (a wide path of any length) holds, without "." and "..": its entries as found, and
// their names sorted.
std::vector<WIN32_FIND_DATAW> EntriesIn(const std::wstring& folder);
std::vector<std::wstring> NamesIn(const std::wstring& folder);
// Creates or replaces the file at `path` with `size` bytes from `data`; throws when it cannot.
void WriteFileBytes(const std::string& path, const void* data, std::size_t size);

// A path the test command passes in the environment variable `name`, in the form this process opens:
// a host path given under Wine is reached on drive Z:, Wine's view of the host's root. Nullopt when
// the variable is not set.
std::optional<std::string> PathFromEnvironment(const char* name);

// The full path of `name` in the test exe's own folder, where the build puts the helper programs and
// files the tests use.
std::string BesideThisTest(const std::string& name);

// Dispatches this thread's pending messages.
void PumpMessages();
// Dispatches messages until `done` holds or the timeout passes; returns whether it held.
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));

// Counts the messages `message` sent to this thread's windows (to `window` alone, if given) while it
// lives. One at a time.
class SentMessageCounter {
public:
    explicit SentMessageCounter(UINT message, HWND window = nullptr);
    ~SentMessageCounter();
    SentMessageCounter(const SentMessageCounter&) = delete;
    SentMessageCounter& operator=(const SentMessageCounter&) = delete;
    int Seen() const { return seen_; }

private:
    static LRESULT CALLBACK Count(int code, WPARAM wParam, LPARAM lParam) noexcept;
    static inline SentMessageCounter* active_ = nullptr;
    UINT message_;
    HWND window_;
    int seen_ = 0;
    HHOOK hook_;
};

}  // namespace testing_support
