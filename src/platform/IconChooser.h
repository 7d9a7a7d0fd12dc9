// The shell's own icon chooser, and the icons of a chosen location.
#pragma once

#include <windows.h>

#include <optional>

#include "platform/Handles.h"
#include "platform/IconLocation.h"

// Opens the shell's icon chooser, owned by `owner`, on `start`; the icon the user chose, or nullopt when
// the chooser was cancelled (or the shell has none).
std::optional<IconLocation> PickIconDialog(HWND owner, const IconLocation& start);

// The icon at `location` at `size` pixels; empty where the file holds no icon there.
UniqueIcon IconAtLocation(const IconLocation& location, int size);
