// Where a file's icon comes from: the file holding it and its index there.
#pragma once

#include <optional>
#include <string>

struct IconLocation {
    std::wstring file;
    int index = 0;
};

// The location the shell takes the icon of the file at `path` from; nullopt where the shell names no
// file (an icon made by a handler, or a file it knows nothing of).
std::optional<IconLocation> IconLocationOf(const std::wstring& path);
