// The shell's facts about one file: display name, type name and large icon.
#pragma once

#include <windows.h>

#include <shellapi.h>

#include <string>

#include "platform/Handles.h"

// What SHGetFileInfoA tells of one file with SHGFI_ICON, SHGFI_DISPLAYNAME and SHGFI_TYPENAME; the
// large icon is ours to destroy. Left empty when the shell knows nothing of the file.
struct ShellFileInfo {
    UniqueIcon icon;
    char szDisplayName[MAX_PATH] = {};
    char szTypeName[80] = {};
};

// The shell's facts of the file at `path`, into `info`. The shell's path parser takes no `\\?\` path,
// and loses some files reached through a short name: those are asked as the wide path's are. Returns
// SHGetFileInfoA's result.
DWORD_PTR QueryShellFileInfo(const std::string& path, ShellFileInfo& info);

// The same for a file at a wide path (plain or `\\?\`), by its own names: through the shell's item
// list of it (platform/ShellItems.h), and where the shell makes none (a path past MAX_PATH, a folder it
// cannot list), by the file's name (its type's name and icon). The texts come back in their ANSI form,
// as for any other file.
DWORD_PTR QueryShellFileInfo(const std::wstring& widePath, ShellFileInfo& info);
