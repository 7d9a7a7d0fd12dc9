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
    std::string text;  // as shown
    // The folder that opening the item goes to, in its own case; empty when no path reaches it, so
    // that opening it is like opening a folder that cannot be entered.
    std::string path;
    FolderPicture picture = FolderPicture::Closed;
    int indent = 0;  // pixels from the item's left edge to its picture
    // Where no ANSI path reaches that folder, the wide path (`\\?\` form) that does; else empty.
    std::wstring widePath = {};

    bool operator==(const FolderItem&) const = default;
};

// A full path taken apart: its root ("C:\", or "\\server\share\" for a network path) and the names
// of the folders below it.
struct FolderPath {
    std::string root;
    std::vector<std::string> names;
};
FolderPath SplitFolderPath(const std::string& folder);

// The folders on the wide path `folder`, from its root down to the folder itself.
std::vector<std::wstring> WideFoldersOnPath(const std::wstring& folder);

// The k-th item of the path, counting the root as 0.
int PathItemIndent(int level);
// Every subfolder of `folder`: one step further in than the number of backslashes in it.
int SubfolderIndent(const std::string& folder);

// Texts are lower-cased unless the volume preserves case or is case-sensitive. Flags that cannot be
// read leave the names as the file system gives them: showing them changed would be a guess.
bool ShowsLowerCase(std::optional<DWORD> volumeFlags);

// A subfolder as listed: its name as the ANSI calls show it, and the name that opens it, which is its
// short name where the shown one does not name it, and empty where no name does; there, if only the
// wide calls reach it, the wide path that does.
struct Subfolder {
    std::string name;
    std::string opensAs;
    std::wstring opensWide = {};

    bool operator==(const Subfolder&) const = default;
};

// The items for `folder` (a full path) and its subfolders, given in the order they are shown.
std::vector<FolderItem> BuildFolderItems(const std::string& folder, const std::vector<Subfolder>& subfolders,
                                         bool lowerCase);

// Sorts subfolders by name without regard to case, in the user's locale; equal names keep their order.
void SortFolderNames(std::vector<Subfolder>& subfolders);

// The subfolder that the folder entry `entry` of `folder` (a wide path) lists, if it lists one: not
// "." or "..", nor a hidden or system folder, nor a file. In a folder that no ANSI path reaches
// (`wideOnly`), none reaches its subfolders either.
std::optional<Subfolder> ListedSubfolder(const WIN32_FIND_DATAW& entry, const std::wstring& folder, bool wideOnly);
