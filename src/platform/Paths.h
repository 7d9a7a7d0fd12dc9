// Folder paths as the file controls keep them: full, with a trailing backslash only at a root.
#pragma once

#include <windows.h>

#include <string>

// The process's current folder, in a form the ANSI calls take back: where its wide form has a name
// that the code page cannot spell or that the path rules would change, its short form.
std::string CurrentDirectory();

// A folder as the file controls keep it, in both forms: the ANSI one, and the wide one, which reaches
// it whatever its names. Where no ANSI form reaches it (a name the code page cannot spell, on a volume
// without short names), `ansiReaches` is false and `path` is only what the folder is shown as.
struct FolderForms {
    std::string path;
    std::wstring widePath;
    bool ansiReaches = true;

    // The form the wide calls take it in: the ANSI one's where that reaches it (the wide one may hold
    // a long name that the path rules would change, "cartella.", which the ANSI one passes by its short
    // name), else the wide one in the `\\?\` form.
    std::wstring CallableWidePath() const;
    // Makes it the process's current folder, by the form that reaches it; false when it cannot be.
    bool Enter() const;
};

// Makes the folder at the wide path `folder` the process's current folder: by the plain path, the form
// SetCurrentDirectory documents, and where the path rules would misread one of its names (a trailing
// dot or space), in the `\\?\` form. False when neither enters it.
bool EnterWideFolder(const std::wstring& folder);

// The process's current folder in both forms (its ANSI form as CurrentDirectory gives it).
FolderForms CurrentFolderForms();

// Leaves short names out, as a volume without them gives none (exFAT, ReFS, NTFS with short names
// turned off): there a name the code page cannot spell has no ANSI path at all. The tests' volumes
// all have them.
void WithholdShortNames(bool withhold);
bool ShortNamesWithheld();

// A path on a drive with the drive's letter in upper case. The system keeps the case a drive was named
// with ("c:" becomes "c:\"), where a folder taken at start has it in upper case: one form for both.
inline std::string WithUpperCaseDrive(std::string path)
{
    if (path.size() >= 2 && path[1] == ':' && path[0] >= 'a' && path[0] <= 'z')
        path[0] = static_cast<char>(path[0] - 'a' + 'A');
    return path;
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
