// A shortcut's icon as the shell shows it: the icon the shortcut names (else its target's), with the
// shell's link arrow drawn over it. The arrow is only drawn: the saved files hold the icon without it.
#pragma once

#include <string>

#include "platform/Handles.h"

// Whether the file at `path` is a shortcut (a .lnk file).
bool IsShortcutFile(const std::wstring& path);

// The shortcut's stored icon at `size` x `size` with the shell's link arrow over it; empty where the
// shortcut names no stored icon. Where the shell has no arrow of that size, the icon alone.
UniqueIcon ShortcutIconWithArrow(const std::wstring& path, int size);
