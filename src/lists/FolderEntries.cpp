#include "lists/FolderEntries.h"

#include <cstring>

#include "platform/Paths.h"

namespace {

constexpr DWORD kShared = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

}  // namespace

FolderEntries::FolderEntries(const std::wstring& folder, FINDEX_SEARCH_OPS filter, EntryReading reading)
{
    if (reading == EntryReading::FromTheHandleWherePossible) {
        folder_.reset(CreateFileW(folder.c_str(), FILE_LIST_DIRECTORY, kShared, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS, nullptr));
        if (folder_)
            block_.reset(new LONGLONG[kBlockBytes / sizeof(LONGLONG)]);
    }
    if (folder_ &&
        GetFileInformationByHandleEx(folder_.get(), FileIdBothDirectoryRestartInfo, block_.get(), kBlockBytes)) {
        next_ = reinterpret_cast<const BYTE*>(block_.get());
        return;
    }
    // Whatever the first block's failure means (a class the file system does not offer, a folder with
    // no entry at all, a handle refused), the find functions give their own documented answer for it.
    folder_.reset();
    block_.reset();
    // The standard level for the short names; under Wine it costs no more than the basic one.
    find_.reset(FindFirstFileExW(JoinPath(folder, L"*.*").c_str(), FindExInfoStandard, &found_, filter, nullptr,
                                 FIND_FIRST_EX_LARGE_FETCH));
    foundWaiting_ = static_cast<bool>(find_);
}

bool FolderEntries::Next(WIN32_FIND_DATAW& entry)
{
    if (folder_) {
        while (next_ || ReadBlock()) {
            if (NextInBlock(entry))
                return true;
        }
        return false;
    }
    if (!find_)
        return false;
    if (foundWaiting_) {
        foundWaiting_ = false;
        entry = found_;
        return true;
    }
    return FindNextFileW(find_.get(), &entry) != FALSE;
}

bool FolderEntries::ReadBlock()
{
    // Any failure ends the reading, as it ends the find functions'; the last one is "no more files".
    if (!GetFileInformationByHandleEx(folder_.get(), FileIdBothDirectoryInfo, block_.get(), kBlockBytes))
        return false;
    next_ = reinterpret_cast<const BYTE*>(block_.get());
    return true;
}

bool FolderEntries::NextInBlock(WIN32_FIND_DATAW& entry)
{
    const auto& record = *reinterpret_cast<const FILE_ID_BOTH_DIR_INFO*>(next_);
    next_ = record.NextEntryOffset ? next_ + record.NextEntryOffset : nullptr;
    // A name too long for the entry is left out, as the find functions leave it out.
    const std::size_t nameLength = record.FileNameLength / sizeof(WCHAR);
    const std::size_t shortLength = static_cast<BYTE>(record.ShortNameLength) / sizeof(WCHAR);
    if (nameLength >= MAX_PATH || shortLength >= std::size(entry.cAlternateFileName))
        return false;
    entry.dwFileAttributes = record.FileAttributes;
    std::memcpy(entry.cFileName, record.FileName, nameLength * sizeof(WCHAR));
    entry.cFileName[nameLength] = L'\0';
    std::memcpy(entry.cAlternateFileName, record.ShortName, shortLength * sizeof(WCHAR));
    entry.cAlternateFileName[shortLength] = L'\0';
    return true;
}
