// One entry of a folder as the file controls list it: read in the wide form, shown as the ANSI text
// the platform's ANSI calls would give, and kept with the way those calls reach it, which is not
// always that text (see platform/PathRules.h).
#pragma once

#include <windows.h>

#include <string>

#include "platform/PathRules.h"
#include "platform/Paths.h"

struct NameReach {
    path_rules::Reach how = path_rules::Reach::ByText;
    std::string shortName;  // for Reach::ByShortName
    // The name as the file system gives it, for every way but Reach::ByText, whose text is that name.
    std::wstring wideName;

    bool operator==(const NameReach&) const = default;
};

struct ListedName {
    std::string text;
    NameReach reach;
};

// The entry as listed, reached by its short name only where `shortNames` lets the program use it.
ListedName ListName(const WIN32_FIND_DATAW& entry, ShortNames shortNames);

// The file system's own name of the entry shown as `text`.
std::wstring WideNameOf(const std::string& text, const NameReach& reach);

// The ANSI path that reaches the entry of `folder` shown as `text`; empty when none does. It may be
// longer than the ANSI calls take.
std::string ReachingPath(const std::string& folder, const std::string& text, const NameReach& reach);

// The wide path, in the `\\?\` form, that reaches the entry of the folder at the wide path
// `wideFolder` shown as `text`; empty where none does (its name holds a separator).
std::wstring WideReachingPath(const std::wstring& wideFolder, const std::string& text, const NameReach& reach);
