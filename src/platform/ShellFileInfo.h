// The shell's facts about one file: display name, type name and large icon.
#pragma once

#include <windows.h>

#include <shellapi.h>

#include <string>

// SHGetFileInfoA with SHGFI_ICON, SHGFI_DISPLAYNAME and SHGFI_TYPENAME for the file at `path`, into
// `info`. The shell's path parser takes no `\\?\` path, and loses some files reached through a
// short name: those are handed to the shell as an item list made from the path (without the prefix),
// which the shell builds from the names as they stand, without the path rules that would turn
// "aux.log" into a device. Returns SHGetFileInfoA's result.
DWORD_PTR QueryShellFileInfo(const std::string& path, SHFILEINFOA& info);

// The same for a file that only a wide path reaches (`\\?\` form), through an item list the shell
// makes from it; past MAX_PATH, where the shell parses no path, by the file's name and attributes
// (its type's name and icon). The texts come back in their ANSI form, as for any other file.
DWORD_PTR QueryShellFileInfo(const std::wstring& widePath, SHFILEINFOA& info);
