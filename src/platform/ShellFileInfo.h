// The shell's facts about one file: display name, type name and large icon.
#pragma once

#include <windows.h>

#include <shellapi.h>

#include <string>

#include "platform/Handles.h"

// What SHGetFileInfoW tells of one file with SHGFI_ICON, SHGFI_DISPLAYNAME and SHGFI_TYPENAME; the
// large icon is ours to destroy. Left empty when the shell knows nothing of the file.
struct ShellFileInfo {
    UniqueIcon icon;
    wchar_t szDisplayName[MAX_PATH] = {};
    wchar_t szTypeName[80] = {};
};

// The shell's facts of the file at the full path `path` (plain or `\\?\`), by its own names, into
// `info`: through the shell's item list of it (platform/ShellItems.h), and where the shell makes none
// (a path past MAX_PATH, a folder it cannot list), by the file's name (its type's name and icon).
// Returns SHGetFileInfoW's result.
DWORD_PTR QueryShellFileInfo(const std::wstring& path, ShellFileInfo& info);
