/*
 * Makes scratch folders and files, reads them back, and keeps the test thread's message queue
 * moving. A TempFolder owns its folder from constructor to destructor, and file creation, listing
 * and removal go mostly through prefixed wide paths, so names the ANSI calls cannot reach are
 * handled too. PumpUntil repeats PumpMessages around a condition. SentMessageCounter keeps a
 * static pointer to the live counter, because its hook callback is handed no object.
 */
#include "Fixtures.h"

#include "platform/Handles.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace testing_support {
namespace {

// The `\\?\` prefix lifts the MAX_PATH limit and stops Windows from tidying the path, so `path`
// must be absolute and use backslashes. A path that has the prefix already comes back unchanged,
// so applying this twice does no harm.
std::wstring LongWidePath(const std::wstring& path)
{
    return path.rfind(L"\\\\?\\", 0) == 0 ? path : L"\\\\?\\" + path;
}

std::wstring LongWidePath(const std::string& path)
{
    return LongWidePath(Wide(path));
}

// A new file at `path` (a wide path) holding `contents`; false when it cannot be made.
bool WriteNewFile(const std::wstring& path, const std::string& contents)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    WriteFile(file, contents.data(), static_cast<DWORD>(contents.size()), &written, nullptr);
    CloseHandle(file);
    return true;
}

// Through the wide forms, so that it also removes names longer than the ANSI forms' path limit.
void RemoveTree(const std::wstring& folder)
{
    WIN32_FIND_DATAW entry;
    HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &entry);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            std::wstring name = entry.cFileName;
            if (name == L"." || name == L"..")
                continue;
            std::wstring path = folder + L"\\" + name;
            // A read-only entry cannot be deleted, so its attributes are cleared first. The test
            // for a folder below still uses the attributes as they were found.
            SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(path);
            else
                DeleteFileW(path.c_str());
        } while (FindNextFileW(find, &entry));
        // An open search keeps the folder in use, so it is closed before the folder itself is
        // removed.
        FindClose(find);
    }
    RemoveDirectoryW(folder.c_str());
}

// The whole of an open file, which it closes; empty for no file.
std::vector<unsigned char> ReadWhole(HANDLE file)
{
    std::vector<unsigned char> bytes;
    if (file == INVALID_HANDLE_VALUE)
        return bytes;
    bytes.resize(GetFileSize(file, nullptr));
    DWORD read = 0;
    ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    // Cut to what was really read, so a short read leaves no zero bytes at the end.
    bytes.resize(read);
    CloseHandle(file);
    return bytes;
}

}  // namespace

TempFolder::TempFolder()
{
    char base[MAX_PATH];
    GetTempPathA(MAX_PATH, base);
    // Shared by the whole process: with the process id it keeps folder names apart, both within a
    // run and between runs at the same time. A name left over from an earlier process makes the
    // loop try the next number; any other failure throws.
    static unsigned counter = 0;
    for (;;) {
        path_ = std::string(base) + "zefirolo-test-" + std::to_string(GetCurrentProcessId()) + "-" +
                std::to_string(++counter);
        if (CreateDirectoryA(path_.c_str(), nullptr))
            break;
        if (GetLastError() != ERROR_ALREADY_EXISTS)
            throw std::runtime_error("cannot create " + path_);
    }
    // Long names are compared as the program shows them, so the short form of the temp path is avoided.
    char longPath[MAX_PATH];
    // This works only on a path that exists, so it follows the creation. If it fails, the path
    // stays as it was built.
    if (GetLongPathNameA(path_.c_str(), longPath, MAX_PATH))
        path_ = longPath;
}

TempFolder::~TempFolder()
{
    char current[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, current);
    // Windows does not remove a folder that is a process's current one, so the process first steps
    // out to the parent: from `C:\Temp\zefirolo-test-120-1` to `C:\Temp`.
    if (_strnicmp(current, path_.c_str(), path_.size()) == 0)
        SetCurrentDirectoryA(path_.substr(0, path_.rfind('\\')).c_str());
    RemoveTree(LongWidePath(path_));
}

std::string TempFolder::AddFile(const std::string& name, const std::string& contents, DWORD attributes) const
{
    std::string path = *this / name;
    // Through the wide form with the long-path prefix, so that names longer than the ANSI forms'
    // path limit can be made too.
    std::wstring wide = LongWidePath(path);
    if (!WriteNewFile(wide, contents))
        throw std::runtime_error("cannot create " + path);
    if (attributes != FILE_ATTRIBUTE_NORMAL)
        SetFileAttributesW(wide.c_str(), attributes);
    return path;
}

std::string TempFolder::AddFolder(const std::string& name, DWORD attributes) const
{
    std::string path = *this / name;
    if (!CreateDirectoryA(path.c_str(), nullptr))
        throw std::runtime_error("cannot create " + path);
    if (attributes != FILE_ATTRIBUTE_DIRECTORY)
        SetFileAttributesA(path.c_str(), attributes);
    return path;
}

std::wstring TempFolder::AddWideFile(const std::wstring& name, const std::string& contents) const
{
    // The prefix goes on the folder and the name is appended untouched, so `cartella.` keeps its
    // dot. A folder named inside `name` must exist already, since only the file is created.
    if (!WriteNewFile(LongWidePath(path_) + L"\\" + name, contents))
        throw std::runtime_error("cannot create a file in " + path_);
    return *this / name;
}

std::wstring TempFolder::AddWideFolder(const std::wstring& name) const
{
    if (!CreateDirectoryW((LongWidePath(path_) + L"\\" + name).c_str(), nullptr))
        throw std::runtime_error("cannot create a folder in " + path_);
    return *this / name;
}

std::vector<unsigned char> ReadFileBytes(const std::string& path)
{
    // Sharing for writing lets this read a file that another handle still has open for writing, as
    // long as that handle shares reading.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    return ReadWhole(file);
}

std::vector<unsigned char> ReadFileBytes(const std::wstring& path)
{
    HANDLE file = CreateFileW(LongWidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    return ReadWhole(file);
}

std::vector<WIN32_FIND_DATAW> EntriesIn(const std::wstring& folder)
{
    std::vector<WIN32_FIND_DATAW> entries;
    WIN32_FIND_DATAW entry;
    HANDLE find = FindFirstFileW((LongWidePath(folder) + L"\\*").c_str(), &entry);
    // A folder that cannot be searched gives the same empty result as one with nothing in it.
    if (find == INVALID_HANDLE_VALUE)
        return entries;
    do {
        const std::wstring_view name = entry.cFileName;
        if (name != L"." && name != L"..")
            entries.push_back(entry);
    } while (FindNextFileW(find, &entry));
    FindClose(find);
    return entries;
}

std::vector<std::wstring> NamesIn(const std::wstring& folder)
{
    std::vector<std::wstring> names;
    for (const WIN32_FIND_DATAW& entry : EntriesIn(folder))
        names.push_back(entry.cFileName);
    // The order is by character code, not by language: `B` comes before `a`.
    std::sort(names.begin(), names.end());
    return names;
}

void WriteFileBytes(const std::string& path, const void* data, std::size_t size)
{
    const UniqueFile file(
        CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    // A short write counts as a failure too, so a normal return means that all `size` bytes were
    // written.
    if (!file || !WriteFile(file.get(), data, static_cast<DWORD>(size), &written, nullptr) || written != size)
        throw std::runtime_error("cannot write " + path);
}

std::optional<std::string> PathFromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    if (!value || !*value)
        return std::nullopt;
    std::string path = std::string(value[0] == '/' ? "Z:" : "") + value;
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

std::string BesideThisTest(const std::string& name)
{
    char self[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, self, MAX_PATH);
    const std::string path(self, length);
    // The folder keeps its final backslash: `C:\t\tests.exe` gives `C:\t\`. With no backslash at
    // all, npos + 1 wraps to 0 and only `name` is left.
    return path.substr(0, path.find_last_of('\\') + 1) + name;
}

void PumpMessages()
{
    MSG message;
    // Takes only what is waiting and returns once the queue is empty; it does not wait for new
    // messages.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

// The hook covers this thread alone and is called on it, so the count needs no lock. It sees
// messages that are sent, before the window procedure gets them; posted messages are not counted.
SentMessageCounter::SentMessageCounter(UINT message, HWND window)
    : message_(message), window_(window), hook_(SetWindowsHookExA(WH_CALLWNDPROC, Count, nullptr, GetCurrentThreadId()))
{
    if (active_ || !hook_)
        throw std::logic_error("one message counter at a time");
    active_ = this;
}

SentMessageCounter::~SentMessageCounter()
{
    UnhookWindowsHookEx(hook_);
    active_ = nullptr;
}

LRESULT CALLBACK SentMessageCounter::Count(int code, WPARAM wParam, LPARAM lParam) noexcept
{
    const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && active_ && sent.message == active_->message_ &&
        (!active_->window_ || sent.hwnd == active_->window_))
        ++active_->seen_;
    // Passed on whether it was counted or not, so that other hooks on the thread still see it.
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// `done` is tested before the deadline, so it runs at least once even with a timeout of zero. The
// deadline is looked at only between rounds: a `done` or a message handler that blocks stretches
// the wait. The short sleep keeps the loop from taking a whole processor.
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        PumpMessages();
        Sleep(5);
    }
    return true;
}

}  // namespace testing_support
