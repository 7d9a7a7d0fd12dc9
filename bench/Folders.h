// The benchmark's folders, and the plain ways of reading them that the lists are measured against.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// A folder of `count` empty files in the temporary folder, made once and kept for later runs.
std::string FixtureFolder(const std::string& name, int count);

// The names the file list shows (the plain files: no folders, hidden or system files), as the file
// system gives them, in its order, read as the lists read a folder (lists/FolderEntries.h), each kept
// as a string. For the classic way of filling a list.
std::vector<std::wstring> ListedNames(const std::string& folder);

// The least any list of a folder's files in the lists' order must do: the names read as ListedNames
// reads them, and sorted by the very keys and the very sort that the lists use
// (lists/NameComparison.h, lists/NameOrder.h).
std::vector<std::wstring> ListedNamesSortedByKeys(const std::string& folder);

// One of the ways the platform offers to enumerate a folder, counting the names the file list shows
// and keeping none: the floor of reading a folder is the cheapest of them in the same run.
struct Enumeration {
    const char* name;
    // The count of the listed files; none where this way is not offered (an older Windows).
    std::optional<std::size_t> (*count)(const std::string& folder);
};
const std::vector<Enumeration>& Enumerations();
