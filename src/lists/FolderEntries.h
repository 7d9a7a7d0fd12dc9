// A folder's entries, each with its short name, read from the folder's handle a block of 64 KiB at a
// time. Under Wine that costs a tenth less than the find functions, which hand the same entries over
// one call each. Where the folder's handle cannot be read so (a file system or a server that does not
// offer it), the find functions read it instead.
#pragma once

#include <windows.h>

#include <cstddef>
#include <memory>
#include <string>

#include "platform/Handles.h"

// How the entries are read: from the folder's handle wherever it can be read so, or by the find
// functions alone, as where it cannot.
enum class EntryReading { FromTheHandleWherePossible, ByTheFindFunctions };

class FolderEntries {
public:
    // Reads `folder` (a full wide path, plain or in the `\\?\` form); `filter` narrows it to folders as
    // FindFirstFileEx does, for the find functions that may heed it.
    FolderEntries(const std::wstring& folder, FINDEX_SEARCH_OPS filter,
                  EntryReading reading = EntryReading::FromTheHandleWherePossible);

    // The next entry: its attributes, name and short name. False after the last one.
    bool Next(WIN32_FIND_DATAW& entry);

private:
    bool NextInBlock(WIN32_FIND_DATAW& entry);
    bool ReadBlock();

    static constexpr std::size_t kBlockBytes = 64 * 1024;

    UniqueFile folder_;
    std::unique_ptr<LONGLONG[]> block_;  // FILE_ID_BOTH_DIR_INFO records, aligned as they must be
    const BYTE* next_ = nullptr;         // the next record in the block; none when null

    UniqueFind find_;  // where the handle cannot be read
    WIN32_FIND_DATAW found_{};
    bool foundWaiting_ = false;  // the first entry found, not yet handed out
};
