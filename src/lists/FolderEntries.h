// A folder's entries, read by the find functions at their basic level (no short names). With a large fetch they
// take the entries from the file system a block at a time, as many as fit, and hand them over one
// call each: the round trips to a network drive or a slow medium are as few as a folder's handle
// read block by block would make.
#pragma once

#include <windows.h>

#include <string>

#include "platform/Errors.h"
#include "platform/Handles.h"

// A folder whose reading failed before its end: the list would show only some of its entries. Names
// the folder as the user knows it (not in the `\\?\` form).
class EFolderReadError : public Exception {
public:
    explicit EFolderReadError(const std::wstring& folder);
};

class FolderEntries {
public:
    // Reads `folder` (a full wide path, plain or in the `\\?\` form); `filter` narrows it to folders as
    // FindFirstFileEx does, where the file system heeds it. A folder that cannot be opened for reading
    // (not there, refused, not ready) has no entries.
    FolderEntries(const std::wstring& folder, FINDEX_SEARCH_OPS filter);

    // The next entry: its attributes and name. False after the last one. Raises
    // EFolderReadError where the reading fails before the last entry (a server or a medium gone in
    // mid-read, a redirector that refuses a later block).
    bool Next(WIN32_FIND_DATAW& entry);

    // The call that gives every entry after the first, FindNextFileW: a test stands in for the
    // directory to fail a reading midway. Returns the call it replaces.
    using FindNextCall = BOOL(WINAPI*)(HANDLE find, WIN32_FIND_DATAW* entry);
    static FindNextCall ReplaceFindNext(FindNextCall call) noexcept;

private:
    std::wstring folder_;
    UniqueFind find_;
    WIN32_FIND_DATAW found_{};
    bool foundWaiting_ = false;  // the first entry found, not yet handed out
};
