// Folder paths as the file controls keep them: full, with a trailing backslash only at a root.
#pragma once

#include <windows.h>

#include <string>

// The process's current folder.
inline std::string CurrentDirectory()
{
    char buffer[MAX_PATH];
    DWORD length = GetCurrentDirectoryA(MAX_PATH, buffer);
    if (length == 0 || length >= MAX_PATH) {
        std::string longer(length ? length : 1, '\0');
        length = GetCurrentDirectoryA(static_cast<DWORD>(longer.size()), longer.data());
        longer.resize(length);
        return longer;
    }
    return std::string(buffer, length);
}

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
