// Paths as the program keeps them: a file or a folder is its full wide path with the file system's
// own names, a folder with a trailing backslash only at a root. The `\\?\` form is made only by
// CallablePath, for the call that needs it.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

// The form in which the platform's file calls take the full path `path`: the path itself where it
// is short enough and the path rules leave each of its names alone, else its `\\?\` form, which keeps
// every name as it is (a trailing dot or space, a device's name) and has no length limit. Short enough
// leaves room for a name of 8.3 characters that a call adds to a folder (the find functions' "*.*").
std::wstring CallablePath(const std::wstring& path);

// The process's current folder.
std::wstring CurrentFolder();

// Makes `folder` the process's current folder where that can hold it, else the nearest folder above
// it that it can hold: the lists keep a folder the current folder cannot hold themselves.
void MakeCurrentWherePossible(const std::wstring& folder);

// Enters the folder `folder` (a wide path: full, relative to the current folder, or a drive and a
// colon for the system's current folder on that drive) and gives its full path; nullopt when it cannot
// be entered (gone, no folder, access denied). It becomes the process's current folder where that can
// hold it (see MakeCurrentWherePossible).
std::optional<std::wstring> EnterFolder(const std::wstring& folder);

// Whether the process's current folder can hold the full plain path `folder`: SetCurrentDirectory
// takes MAX_PATH - 2 characters and a trailing backslash, unless the program is long-path aware and
// the system allows long paths (Windows 10 1607 and later); and it applies the path rules, which would
// misread a name that ends in a dot or a space, or a device's name.
bool CurrentFolderCanHold(const std::wstring& folder);

// A full plain path in its long form, and whether the path rules take each of its names back as it
// is: told together, so that a caller that hands the path to a parser which applies those rules knows
// at once which way to go.
struct LongForm {
    std::wstring path;
    bool everyNameReachable = true;
};

// The long form of a full wide path, plain: each short name replaced by its own; the path as it is
// where it cannot be told.
LongForm LongFormOf(const std::wstring& path);
inline std::wstring WideLongPath(const std::wstring& path)
{
    return LongFormOf(path).path;
}

// Whether the path rules take each name of the path back as it is.
bool EveryNameReachable(const std::wstring& path);

// A path on a drive with the drive's letter in upper case. The system keeps the case a drive was named
// with ("c:" becomes "c:\"), where a folder taken at start has it in upper case: one form for both.
inline std::wstring WithUpperCaseDrive(const std::wstring& path)
{
    std::wstring upper = path;
    if (upper.size() >= 2 && upper[1] == L':' && upper[0] >= L'a' && upper[0] <= L'z')
        upper[0] = static_cast<wchar_t>(upper[0] - L'a' + L'A');
    return upper;
}

// A full path in the `\\?\` form, which the platform takes without its path rules: a trailing dot or
// space stays, and a device name is a file's name. A network path becomes `\\?\UNC\server\share...`.
inline std::wstring VerbatimPath(const std::wstring& path)
{
    if (path.rfind(L"\\\\?\\", 0) == 0)
        return path;
    if (path.rfind(L"\\\\", 0) == 0)
        return L"\\\\?\\UNC\\" + path.substr(2);
    return L"\\\\?\\" + path;
}

// The plain path that a path in the `\\?\` form stands for; any other path as it is.
inline std::wstring PlainPath(const std::wstring& path)
{
    if (path.rfind(L"\\\\?\\UNC\\", 0) == 0)
        return L"\\\\" + path.substr(8);
    if (path.rfind(L"\\\\?\\", 0) == 0)
        return path.substr(4);
    return path;
}

// A folder, a backslash unless it already ends in one, and a name.
inline std::wstring JoinPath(const std::wstring& folder, const std::wstring& name)
{
    if (!folder.empty() && folder.back() == L'\\')
        return folder + name;
    return folder + L'\\' + name;
}
