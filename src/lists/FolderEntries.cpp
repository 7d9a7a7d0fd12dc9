#include "lists/FolderEntries.h"

#include <utility>

#include "platform/Paths.h"

namespace {

FolderEntries::FindNextCall findNext = FindNextFileW;

}  // namespace

EFolderReadError::EFolderReadError(const std::wstring& folder) : Exception(L"Cannot read folder " + PlainPath(folder))
{
}

FolderEntries::FindNextCall FolderEntries::ReplaceFindNext(FindNextCall call) noexcept
{
    return std::exchange(findNext, call);
}

FolderEntries::FolderEntries(const std::wstring& folder, FINDEX_SEARCH_OPS filter) : folder_(folder)
{
    // The basic level: the lists use no short name, and on Windows it saves looking each one up.
    find_.reset(FindFirstFileExW(JoinPath(folder, L"*.*").c_str(), FindExInfoBasic, &found_, filter, nullptr,
                                 FIND_FIRST_EX_LARGE_FETCH));
    foundWaiting_ = static_cast<bool>(find_);
}

bool FolderEntries::Next(WIN32_FIND_DATAW& entry)
{
    if (!find_)
        return false;
    if (foundWaiting_) {
        foundWaiting_ = false;
        entry = found_;
        return true;
    }
    if (findNext(find_.get(), &entry))
        return true;
    // Only "no more files" is the end; any other failure leaves entries unread.
    const DWORD error = GetLastError();
    find_.reset();
    if (error != ERROR_NO_MORE_FILES)
        throw EFolderReadError(folder_);
    return false;
}
