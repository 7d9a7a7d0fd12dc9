// The folder list's items for one folder: the root, the folders on the path down to the folder, the
// folder itself and its subfolders, each with its text, its picture, its indent and the folder it opens.
// Kept apart from the list window so that the rules can be checked on their own.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

enum class FolderPicture { Open, Current, Closed };

struct FolderItem {
    // As drawn, and as other programs read it from the list: the file system's own name (lower case
    // where the volume asks it).
    std::wstring name;
    // The folder that opening the item goes to, a full wide path in its own case; empty when nothing
    // reaches it, so that opening it is like opening a folder that cannot be entered.
    std::wstring path;
    FolderPicture picture = FolderPicture::Closed;
    int indent = 0;  // pixels from the item's left edge to its picture

    bool operator==(const FolderItem&) const = default;
};

// A full path taken apart: its root ("C:\", or "\\server\share\" for a network path) and the names
// of the folders below it.
struct FolderPath {
    std::wstring root;
    std::vector<std::wstring> names;
};
FolderPath SplitFolderPath(const std::wstring& folder);

// The k-th item of the path, counting the root as 0.
int PathItemIndent(int level);
// Every subfolder of `folder`: one step further in than the number of backslashes in it.
int SubfolderIndent(const std::wstring& folder);

// Texts are lower-cased unless the volume preserves case or is case-sensitive. Flags that cannot be
// read leave the names as the file system gives them: showing them changed would be a guess.
bool ShowsLowerCase(std::optional<DWORD> volumeFlags);

// A subfolder as listed: its own name, and whether a path reaches it (none does where the name holds
// a separator, seen under Wine).
struct Subfolder {
    std::wstring name;
    bool reachable = true;

    bool operator==(const Subfolder&) const = default;
};

// The items for `folder` (a full wide path) and its subfolders, given in the order they are shown.
std::vector<FolderItem> BuildFolderItems(const std::wstring& folder, const std::vector<Subfolder>& subfolders,
                                         bool lowerCase);

// Sorts subfolders by name as the lists compare names; equal names keep their order.
void SortFolderNames(std::vector<Subfolder>& subfolders);

// The subfolder that the folder entry `entry` lists, if it lists one: not "." or "..", nor a hidden or
// system folder, nor a file.
std::optional<Subfolder> ListedSubfolder(const WIN32_FIND_DATAW& entry);
