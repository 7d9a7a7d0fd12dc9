// Where the icon chooser opens for the file whose icon is shown.
#pragma once

#include <optional>
#include <string>

#include "platform/IconLocation.h"

// Whether the file at `path` holds icons of its own to choose among: a module (a program, a library, a
// control panel item, a screen saver) or an icon file, by its name's extension.
bool HoldsOwnIcons(const std::wstring& path);

// The chooser's start for the file at `path`: the file itself at its first icon for a file that holds
// its own, elsewhere the location its icon comes from; nullopt where the shell names none.
std::optional<IconLocation> ChooserStart(const std::wstring& path);
