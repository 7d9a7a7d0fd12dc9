// One pass over a folder's entries that gives both lists what they show of it: the folder list its
// subfolders, the file list its plain files. Where both lists move to the same folder they share the
// pass: asking for folders alone is only a hint that Windows' own file systems and Wine ignore, so a
// pass for the subfolders visits every file anyway.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "lists/FolderItems.h"
#include "lists/NameTable.h"

class BusyCursor;

// Reading a folder turns the pointer to the hourglass once a file's name lands at this position of
// the file list, as a sorted list filled one name at a time would have it.
constexpr std::size_t kHourglassPosition = 100;

enum class FolderParts : unsigned { Subfolders = 1, Files = 2, Both = 3 };

struct FolderReading {
    FolderParts parts = FolderParts::Both;
    std::wstring folder;  // the full path of the folder read
    // The subfolders, sorted as shown (see ListedSubfolder).
    std::vector<Subfolder> subfolders;
    // The plain files' names, sorted without regard to case.
    WideNameTable fileNames;

    // Whether this reading holds `part` of `folder`, as a reading of it now would give it.
    bool Holds(FolderParts part, const std::wstring& folder) const;
};

// Reads the `parts` of `folder` (a full path) in one pass; the names of files are read only where asked for.
// `busy`, where given, is started when a file's name lands at the hourglass position; its owner
// decides how long the hourglass stays: until the lists show what was read.
FolderReading ReadFolder(const std::wstring& folder, FolderParts parts, BusyCursor* busy = nullptr);
