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

    bool operator==(const NameReach&) const = default;
};

struct ListedName {
    std::string text;
    NameReach reach;
};

ListedName ListName(const WIN32_FIND_DATAW& entry);

// The path that reaches the entry of `folder` shown as `text`; empty when nothing does.
std::string ReachingPath(const std::string& folder, const std::string& text, const NameReach& reach);

// Enumerates `folder` (an ANSI path) in the wide form, with the short names; `filter` narrows it to
// folders as FindFirstFileEx does.
HANDLE FindFirstEntry(const std::string& folder, WIN32_FIND_DATAW& entry, FINDEX_SEARCH_OPS filter);
