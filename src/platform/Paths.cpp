#include "platform/Paths.h"

#include <algorithm>
#include <string_view>

#include "platform/Handles.h"
#include "platform/LateBound.h"
#include "platform/PathRules.h"
#include "platform/Utf8.h"

namespace {

// A wide path that a call fills in: asked once with room for MAX_PATH characters, and again with the
// room the first answer asked for. `fill` takes the buffer and its size in characters and returns the
// length written, or the size needed (with its NUL) when the buffer is too small, or 0.
template <class Fill>
std::wstring FilledPath(Fill&& fill)
{
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = fill(path.data(), static_cast<DWORD>(path.size()));
    if (length >= path.size()) {
        path.resize(length);
        length = fill(path.data(), length);
    }
    path.resize(length < path.size() ? length : 0);
    return path;
}

std::wstring WideCurrentDirectory()
{
    // A folder entered in the `\\?\` form may be given back in it: the lists keep the plain path.
    return PlainPath(FilledPath([](wchar_t* buffer, DWORD size) { return GetCurrentDirectoryW(size, buffer); }));
}

// Whether `path` is a full path whose names are all kept as they stand: a drive and a backslash, or a
// network path, and no "." or ".." among its names.
bool IsPlainFullPath(const std::wstring& path)
{
    const bool full = (path.size() >= 3 && path[1] == L':' && path[2] == L'\\') || path.rfind(L"\\\\", 0) == 0;
    if (!full)
        return false;
    for (std::size_t start = 0; start <= path.size();) {
        std::size_t end = std::min(path.find(L'\\', start), path.size());
        std::wstring_view name(path.data() + start, end - start);
        if (name == L"." || name == L"..")
            return false;
        start = end + 1;
    }
    return true;
}

// The full path of `path`, a relative one taken from the current folder. A full path is taken as it
// stands: the full-path rules would drop a trailing dot or space, and make a device of "aux".
std::wstring WideFullPath(const std::wstring& path)
{
    if (path.rfind(L"\\\\?\\", 0) == 0)
        return PlainPath(path);
    if (IsPlainFullPath(path))
        return path;
    return FilledPath(
        [&](wchar_t* buffer, DWORD size) { return GetFullPathNameW(path.c_str(), size, buffer, nullptr); });
}

bool LongPathsEnabled()
{
    static const bool enabled = late::RtlAreLongPathsEnabled() != FALSE;
    return enabled;
}

// Whether `folder` can be entered: it is a folder, and the user may pass through it. Opened as
// SetCurrentDirectory opens a folder, for a folder that the current folder cannot hold.
bool CanEnter(const std::wstring& folder)
{
    UniqueFile opened(CreateFileW(VerbatimPath(folder).c_str(), FILE_TRAVERSE | SYNCHRONIZE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION facts{};
    return opened && GetFileInformationByHandle(opened.get(), &facts) &&
           (facts.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Where the root of a full path ends: the backslash after a drive ("C:\\"), or after a network path's
// share ("\\\\server\\share\\"); npos where the path has none.
std::size_t RootEnd(const std::wstring& path)
{
    return path.rfind(L"\\\\", 0) == 0 ? path.find(L'\\', path.find(L'\\', 2) + 1) : path.find(L'\\');
}

// The folder above a full path's last name; the path itself at a root.
std::wstring ParentOf(const std::wstring& folder)
{
    std::size_t last = folder.find_last_of(L'\\');
    std::size_t rootEnd = RootEnd(folder);
    if (last == std::wstring::npos || rootEnd == std::wstring::npos || last <= rootEnd)
        return rootEnd == std::wstring::npos ? folder : folder.substr(0, rootEnd + 1);
    return folder.substr(0, last);
}

// Whether the find functions give `entry` for `name` alone: its own name or its short name.
bool NamesEntry(const std::wstring& name, const WIN32_FIND_DATAW& entry)
{
    auto same = [&](const wchar_t* other) {
        return CompareStringOrdinal(name.c_str(), static_cast<int>(name.size()), other, -1, TRUE) == CSTR_EQUAL;
    };
    return same(entry.cFileName) || (entry.cAlternateFileName[0] != L'\0' && same(entry.cAlternateFileName));
}

// The full plain path `plain` with each of its names as the file system keeps it (a short name replaced
// by its own), found as the find functions list each name, through the `\\?\` form that keeps every
// name as it is at any length; nullopt where a name cannot be found. GetLongPathNameW walks the same
// way, but in the plain form it applies the path rules to the path found so far, which loses a folder
// whose name ends in a dot.
std::optional<std::wstring> OwnNames(const std::wstring& plain)
{
    const std::size_t rootEnd = RootEnd(plain);
    if (rootEnd == std::wstring::npos)
        return std::nullopt;
    std::wstring found = plain.substr(0, rootEnd + 1);
    for (std::size_t start = rootEnd + 1; start < plain.size();) {
        const std::size_t end = std::min(plain.find(L'\\', start), plain.size());
        const std::wstring name = plain.substr(start, end - start);
        if (name.empty())
            return std::nullopt;
        // A name with a character of the path syntax (the file system takes some as wildcards) would be
        // matched by other names; no short name holds one.
        if (path_rules::HasSyntaxCharacter(Utf8FromWide(name))) {
            found += name;
        } else {
            WIN32_FIND_DATAW entry{};
            const UniqueFind listed(FindFirstFileExW(VerbatimPath(found + name).c_str(), FindExInfoStandard, &entry,
                                                     FindExSearchNameMatch, nullptr, 0));
            if (!listed)
                return std::nullopt;
            found += NamesEntry(name, entry) ? entry.cFileName : name;
        }
        if (end < plain.size())
            found += L'\\';
        start = end + 1;
    }
    return found;
}

}  // namespace

LongForm LongFormOf(const std::wstring& path)
{
    const std::wstring plain = PlainPath(path);
    std::wstring longPath = OwnNames(plain).value_or(plain);
    const bool reachable = EveryNameReachable(longPath);
    return {std::move(longPath), reachable};
}

bool EveryNameReachable(const std::wstring& path)
{
    // The path rules look only at dots, spaces, device names and the characters of the path syntax,
    // which the UTF-8 form keeps as they are.
    const std::string text = Utf8FromWide(path);
    std::string_view rest = text;
    while (!rest.empty()) {
        std::size_t end = rest.find('\\');
        std::string_view name = rest.substr(0, end);
        if (path_rules::HasSyntaxCharacter(name) || path_rules::PathRulesMayAlter(name))
            return false;
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return true;
}

std::wstring CallablePath(const std::wstring& path)
{
    constexpr std::size_t kAddedName = 1 + 12;  // a backslash and an 8.3 name
    return path.size() + kAddedName < MAX_PATH && EveryNameReachable(path) ? path : VerbatimPath(path);
}

bool CurrentFolderCanHold(const std::wstring& folder)
{
    if (folder.empty() || !EveryNameReachable(folder))
        return false;
    const std::size_t length = folder.size() + (folder.back() == L'\\' ? 0 : 1);  // with its trailing backslash
    return length <= MAX_PATH - 1 || LongPathsEnabled();
}

std::wstring CurrentFolder()
{
    return WideLongPath(WideCurrentDirectory());
}

void MakeCurrentWherePossible(const std::wstring& folder)
{
    for (std::wstring held = folder;; held = ParentOf(held)) {
        if (CurrentFolderCanHold(held) && SetCurrentDirectoryW(held.c_str()))
            return;
        if (ParentOf(held) == held)
            return;
    }
}

std::optional<std::wstring> EnterFolder(const std::wstring& folder)
{
    const std::wstring full = WideFullPath(folder);
    if (full.empty())
        return std::nullopt;
    // Where the current folder holds it, the platform enters it, and gives it back in its own case (and
    // a drive's current folder for a drive).
    if (CurrentFolderCanHold(full)) {
        if (!SetCurrentDirectoryW(full.c_str()))
            return std::nullopt;
        return CurrentFolder();
    }
    if (!CanEnter(full))
        return std::nullopt;
    std::wstring entered = WideLongPath(full);
    MakeCurrentWherePossible(entered);
    return entered;
}
