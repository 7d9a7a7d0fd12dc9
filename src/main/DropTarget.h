// What a path dropped on the window opens: a folder, or a file in its folder.
#pragma once

#include <string>

struct DropTarget {
    std::wstring folder;  // where the lists move: a full path, with a trailing backslash only at a root
    std::wstring file;    // the file's name in it; empty for a folder dropped
};

// The target of the dropped `path` (plain or `\\?\`, of any length): the folder itself where it names
// one that is there, else the folder and name of a file, there or not. Empty for a path of no folder.
DropTarget DropTargetOf(const std::wstring& path);
