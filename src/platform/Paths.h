// Folder paths as the file controls keep them: full, with a trailing backslash only at a root.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

// Whether the program uses the short names a volume keeps. A volume without them (exFAT, ReFS, NTFS
// with short names turned off) gives none: there a name the code page cannot spell has no ANSI path at
// all. The tests' volumes all keep them; `Withheld` stands in for a volume that does not.
enum class ShortNames { AsTheVolumeKeeps, Withheld };

// A folder as the file controls keep it, in both forms. The wide one is the truth: the full path with
// the file system's own names (never a short name), which the wide calls reach whatever its names and
// its length. The ANSI one is what the program's ANSI calls are given: the same path where the code
// page spells it and the path rules leave its names alone, else its short form where the volume keeps
// short names. Where neither does (a name the code page cannot spell, on a volume without short
// names), `ansiReaches` is false and `path` is only what the folder is shown as. Either form may be
// longer than the ANSI calls take: every path made from them is checked before such a call.
struct FolderForms {
    std::string path;
    std::wstring widePath;
    bool ansiReaches = true;
    ShortNames shortNames = ShortNames::AsTheVolumeKeeps;  // the rule both forms were made by

    // The form the wide calls take it in: `\\?\`, which keeps every name as it is and has no length limit.
    std::wstring CallableWidePath() const;
    // Makes it the process's current folder where that can hold it, else the nearest folder above it
    // that it can hold: the lists keep a folder the current folder cannot hold themselves.
    void MakeCurrent() const;
};

// The folder at the full wide path `folder` (a plain path, or in the `\\?\` form), in both forms.
FolderForms FolderFormsOf(const std::wstring& folder, ShortNames shortNames);

// The process's current folder in both forms.
FolderForms CurrentFolderForms(ShortNames shortNames);

// The process's current folder, in the ANSI form FolderForms gives it.
std::string CurrentDirectory();

// Enters the folder `folder` (a wide path: full, relative to the current folder, or a drive and a
// colon for the system's current folder on that drive) and gives it in both forms; nullopt when it
// cannot be entered (gone, no folder, access denied). It becomes the process's current folder where
// that can hold it (see FolderForms::MakeCurrent).
std::optional<FolderForms> EnterFolder(const std::wstring& folder, ShortNames shortNames);

// Whether the process's current folder can hold the full plain path `folder`: SetCurrentDirectory
// takes MAX_PATH - 2 characters and a trailing backslash, unless the program is long-path aware and
// the system allows long paths (Windows 10 1607 and later); and it applies the path rules, which would
// misread a name that ends in a dot or a space, or a device's name.
bool CurrentFolderCanHold(const std::wstring& folder);

// The long form of a full wide path, plain: each short name replaced by its own; the path as it is
// where it cannot be told.
std::wstring WideLongPath(const std::wstring& path);

// The short form of a full wide path, plain; empty when the volume keeps no short names for it.
std::wstring WideShortPath(const std::wstring& path);

// The ANSI path that the platform's ANSI calls take for the full wide path `path`: the path itself where
// the code page spells it and the path rules leave its names alone, else its short form; and only where
// it is shorter than MAX_PATH. Empty where none is.
std::string AnsiCallablePath(const std::wstring& path, ShortNames shortNames);

// Whether each name of the ANSI path is taken back as it is by the path rules.
bool EveryNameReachable(std::string_view path);
// The same for a wide path.
bool EveryNameReachable(const std::wstring& path);

// A path on a drive with the drive's letter in upper case. The system keeps the case a drive was named
// with ("c:" becomes "c:\"), where a folder taken at start has it in upper case: one form for both.
template <class String>
String WithUpperCaseDrive(const String& path)
{
    String upper = path;
    if (upper.size() >= 2 && upper[1] == ':' && upper[0] >= 'a' && upper[0] <= 'z')
        upper[0] = static_cast<typename String::value_type>(upper[0] - 'a' + 'A');
    return upper;
}
inline bool DirectoryExists(const std::string& folder)
{
    DWORD attributes = GetFileAttributesA(folder.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// A folder, a backslash unless it already ends in one, and a name.
inline std::string JoinPath(const std::string& folder, const std::string& name)
{
    if (!folder.empty() && folder.back() == '\\')
        return folder + name;
    return folder + '\\' + name;
}

// A full path in the `\\?\` form, which the platform takes without its path rules: a trailing dot or
// space stays, and a device name is a file's name. A network path becomes `\\?\UNC\server\share...`.
inline std::string VerbatimPath(const std::string& path)
{
    if (path.rfind("\\\\?\\", 0) == 0)
        return path;
    if (path.rfind("\\\\", 0) == 0)
        return "\\\\?\\UNC\\" + path.substr(2);
    return "\\\\?\\" + path;
}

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

// A wide folder, a backslash unless it already ends in one, and a name.
inline std::wstring JoinPath(const std::wstring& folder, const std::wstring& name)
{
    if (!folder.empty() && folder.back() == L'\\')
        return folder + name;
    return folder + L'\\' + name;
}
