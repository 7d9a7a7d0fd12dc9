// Where a file's icon is stored: the file and the index of its icon there, as the shell names them.
#pragma once

#include <optional>
#include <string>

struct IconLocation {
    std::wstring file;
    int index = 0;  // 0 or more: the index-th icon group of a module; below 0: the group numbered -index
};

// Where the icon of the file at `path` (a plain or `\\?\` wide path) is stored, as its icon handler
// names it (IExtractIconW::GetIconLocation), a file that is its own icon ("%1") named at its own path.
// For a path the shell cannot parse (MAX_PATH and longer): the file itself where it is a module or an
// icon file, else its type's own icon (the extension's DefaultIcon). Nullopt where the shell names no
// file (GIL_NOTFILENAME) or no location.
std::optional<IconLocation> IconLocationOf(const std::wstring& path);

// The location a registry's icon text names ("file,index", quoted or not, with environment strings),
// "%1" standing for `self`. Nullopt for an empty text.
std::optional<IconLocation> IconLocationFromText(const std::wstring& text, const std::wstring& self);
