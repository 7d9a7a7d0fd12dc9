// One entry of a folder as the file controls list it: read in the wide form, shown as the ANSI text
// the platform's ANSI calls would give, and kept with the way those calls reach it, which is not
// always that text (see platform/PathRules.h).
#pragma once

#include <windows.h>

#include <string>

#include "platform/PathRules.h"

struct NameReach {
    path_rules::Reach how = path_rules::Reach::ByText;
    std::string shortName;  // for Reach::ByShortName
    std::wstring wideName;  // for Reach::ByWideName: the name as the file system gives it

    bool operator==(const NameReach&) const = default;
};

struct ListedName {
    std::string text;
    NameReach reach;
};

ListedName ListName(const WIN32_FIND_DATAW& entry);

// The ANSI path that reaches the entry of `folder` shown as `text`; empty when none does.
std::string ReachingPath(const std::string& folder, const std::string& text, const NameReach& reach);

// The wide path, in the `\\?\` form, that reaches an entry of the folder `wideFolder` that no ANSI
// path reaches; empty for every other entry.
std::wstring WideReachingPath(const std::wstring& wideFolder, const NameReach& reach);

// How the wide calls alone reach an entry: by its own name, unless that holds a separator.
NameReach WideOnlyReach(const WIN32_FIND_DATAW& entry);

// Enumerates `folder` (a path, in the wide form of an ANSI one, or in the `\\?\` form) with the short
// names; `filter` narrows it to folders as FindFirstFileEx does.
HANDLE FindFirstEntry(const std::wstring& folder, WIN32_FIND_DATAW& entry, FINDEX_SEARCH_OPS filter);
