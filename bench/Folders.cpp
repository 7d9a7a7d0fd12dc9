/*
 * Reads one folder in several ways and makes the folders that are read. Five counting ways,
 * offered through one table, drop directories, hidden and system entries by the same attribute
 * test, so their counts can be compared with each other and with the listed names. The two find
 * calls share one counting loop; the handle-based ways share the opening of the folder, a 64 KiB
 * buffer and the walk over its linked entries. The two functions that return names share one
 * reading loop, and differ in that one also makes a key for each name and sorts by it.
 */
#include "Folders.h"

#include <windows.h>

#include <winternl.h>

#include <cstdio>
#include <memory>

#include "lists/FolderEntries.h"
#include "lists/NameComparison.h"
#include "lists/NameOrder.h"
#include "lists/NameTable.h"
#include "platform/AnsiText.h"
#include "platform/Handles.h"

namespace {

bool IsListedFile(DWORD attributes)
{
    // One of the three bits is enough to drop an entry: 0x20 (archive) passes, 0x22 (archive and
    // hidden) does not. The entries "." and ".." go too, being directories.
    return !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
}

std::wstring Pattern(const std::string& folder)
{
    return WideFromAnsi(folder + "\\*.*");
}

// Counts what a find call gives, `entry` holding its first entry; `next` moves on to the next.
template <class Entry, class Next>
std::optional<std::size_t> CountFound(HANDLE first, Entry& entry, Next next)
{
    // Owns the find handle from here on, so both returns close it.
    UniqueFind find(first);
    if (!find)
        return std::nullopt;
    std::size_t count = 0;
    // The find call that opened the search has already filled `entry`, so it is counted before
    // `next` overwrites it; a plain while loop would lose the first file.
    do {
        if (IsListedFile(entry.dwFileAttributes))
            ++count;
    } while (next(find.get(), &entry));
    return count;
}

// The find calls at their cheapest level: no short names, large fetches.
std::optional<std::size_t> CountFoundAnsi(const std::string& folder)
{
    WIN32_FIND_DATAA entry;
    HANDLE first = FindFirstFileExA((folder + "\\*.*").c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr,
                                    FIND_FIRST_EX_LARGE_FETCH);
    return CountFound(first, entry, FindNextFileA);
}

std::optional<std::size_t> CountFoundWide(const std::string& folder)
{
    WIN32_FIND_DATAW entry;
    HANDLE first = FindFirstFileExW(Pattern(folder).c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr,
                                    FIND_FIRST_EX_LARGE_FETCH);
    return CountFound(first, entry, FindNextFileW);
}

// The folder opened for listing, as the handle-based enumerations take it.
UniqueFile OpenForListing(const std::string& folder)
{
    // CreateFileW opens a directory only with FILE_FLAG_BACKUP_SEMANTICS. Without
    // FILE_FLAG_OVERLAPPED the handle is synchronous, so the native query below has filled its
    // buffer when it returns.
    return UniqueFile(CreateFileW(WideFromAnsi(folder).c_str(), FILE_LIST_DIRECTORY,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS, nullptr));
}

// Room for some hundreds of entries a call, aligned as the entries are.
constexpr std::size_t kBufferBytes = 64 * 1024;
// The entries hold 64-bit fields and are read in place through a cast pointer, hence the
// alignment.
struct alignas(8) EntryBuffer {
    unsigned char bytes[kBufferBytes];
};

// Counts the listed entries in one filled buffer of entries of type `Entry`, linked by their
// NextEntryOffset.
template <class Entry>
std::size_t CountEntries(const EntryBuffer& buffer)
{
    // The buffer must hold at least one entry, since the first is read before any test. Offsets
    // are in bytes from the current entry, and the last entry has 0 but still counts: offsets 120,
    // 112, 0 lead to entries at 0, 120 and 232.
    std::size_t count = 0;
    const unsigned char* at = buffer.bytes;
    for (;;) {
        const auto* entry = reinterpret_cast<const Entry*>(at);
        if (IsListedFile(entry->FileAttributes))
            ++count;
        if (entry->NextEntryOffset == 0)
            return count;
        at += entry->NextEntryOffset;
    }
}

// GetFileInformationByHandleEx with one of its directory classes (Windows Vista and later for the one
// with identifiers, 8 and later for the full one).
template <class Entry, FILE_INFO_BY_HANDLE_CLASS kClass>
std::optional<std::size_t> CountByHandle(const std::string& folder)
{
    UniqueFile directory = OpenForListing(folder);
    if (!directory)
        return std::nullopt;
    auto buffer = std::make_unique<EntryBuffer>();
    std::size_t count = 0;
    // The handle keeps the position, so each call goes on after the last entry of the one before.
    while (GetFileInformationByHandleEx(directory.get(), kClass, buffer->bytes, kBufferBytes))
        count += CountEntries<Entry>(*buffer);
    // False means either the end or a failure; only this code tells them apart, and it must be
    // read before another call changes it.
    if (GetLastError() != ERROR_NO_MORE_FILES)
        return std::nullopt;
    return count;
}

// The native call under all of them.
struct DirectoryInformation {  // FILE_DIRECTORY_INFORMATION
    // The system writes this layout, so fields that are never read must stay to keep
    // FileAttributes at its offset. FileName is only the start of a name that runs on past the
    // struct.
    ULONG NextEntryOffset;
    ULONG FileIndex;
    LARGE_INTEGER CreationTime;
    LARGE_INTEGER LastAccessTime;
    LARGE_INTEGER LastWriteTime;
    LARGE_INTEGER ChangeTime;
    LARGE_INTEGER EndOfFile;
    LARGE_INTEGER AllocationSize;
    ULONG FileAttributes;
    ULONG FileNameLength;
    WCHAR FileName[1];
};
using QueryDirectoryFile = NTSTATUS(NTAPI*)(HANDLE file, HANDLE event, PVOID apcRoutine, PVOID apcContext,
                                            PIO_STATUS_BLOCK status, PVOID information, ULONG length,
                                            FILE_INFORMATION_CLASS kind, BOOLEAN single, PUNICODE_STRING name,
                                            BOOLEAN restart);

std::optional<std::size_t> CountNative(const std::string& folder)
{
    // Looked up once, at the first call; a null result makes this way report none.
    static const auto query = reinterpret_cast<QueryDirectoryFile>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQueryDirectoryFile")));
    UniqueFile directory = OpenForListing(folder);
    if (!query || !directory)
        return std::nullopt;
    auto buffer = std::make_unique<EntryBuffer>();
    std::size_t count = 0;
    constexpr NTSTATUS kNoMoreFiles = static_cast<NTSTATUS>(0x80000006L);
    // TRUE starts the scan at the folder's beginning; FALSE afterwards continues it, where TRUE
    // again would return the same entries without end.
    for (BOOLEAN restart = TRUE;; restart = FALSE) {
        IO_STATUS_BLOCK status{};
        NTSTATUS result = query(directory.get(), nullptr, nullptr, nullptr, &status, buffer->bytes, kBufferBytes,
                                FileDirectoryInformation, FALSE, nullptr, restart);
        // This status is negative as well, so it must be tested before the general failure test
        // below.
        if (result == kNoMoreFiles)
            return count;
        if (result < 0)
            return std::nullopt;
        count += CountEntries<DirectoryInformation>(*buffer);
    }
}

// Gives `take` the name of each file the file list shows, in the file system's order, read as the
// lists read a folder.
template <class Take>
void ForEachListedName(const std::string& folder, Take take)
{
    WIN32_FIND_DATAW entry;
    FolderEntries entries(WideFromAnsi(folder), FindExSearchNameMatch);
    // `entry` is reused for each file, so `take` must copy a name it wants to keep.
    while (entries.Next(entry)) {
        if (IsListedFile(entry.dwFileAttributes))
            take(entry.cFileName);
    }
}

}  // namespace

std::string FixtureFolder(const std::string& name, int count)
{
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    // GetTempPathA ends its path with a backslash, so the name follows directly.
    std::string folder = std::string(temp) + name;
    std::string done = folder + ".ready";
    // The marker stands beside the folder, so it is not counted among its files. It does not
    // record `count`: a name already made is returned as it is, whatever count is asked.
    if (GetFileAttributesA(done.c_str()) != INVALID_FILE_ATTRIBUTES)
        return folder;
    CreateDirectoryA(folder.c_str(), nullptr);
    std::printf("making %d files in %s ...\n", count, folder.c_str());
    std::fflush(stdout);
    for (int i = 0; i < count; ++i) {
        // Names in no particular order, of mixed case, so that the sort has work to do.
        unsigned scrambled = static_cast<unsigned>(i) * 2654435761u;
        // The multiplier is odd, so different values of i give different numbers modulo 2^32 and
        // no name repeats: 0 gives file_0.dat, 1 gives File_2654435761.dat, 2 wraps round to
        // file_1013904226.dat.
        std::string file = folder + "\\" + (i % 2 ? "File_" : "file_") + std::to_string(scrambled) + ".dat";
        UniqueFile created(CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    }
    // Made last, so an interrupted run leaves no marker and the next one makes the files again
    // under the same names.
    UniqueFile marker(CreateFileA(done.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    return folder;
}

std::vector<std::wstring> ListedNames(const std::string& folder)
{
    std::vector<std::wstring> names;
    ForEachListedName(folder, [&](const wchar_t* name) { names.emplace_back(name); });
    return names;
}

std::vector<std::wstring> ListedNamesSortedByKeys(const std::string& folder)
{
    // `names` and `keys` grow together, so an index in the sorted order means the same file in
    // both.
    std::vector<std::wstring> names;
    NameTable keys;
    SortKeyMaker keyMaker;
    ForEachListedName(folder, [&](const wchar_t* name) {
        names.emplace_back(name);
        keys.Add(keyMaker.KeyOf(name));
    });
    std::vector<std::wstring> sorted;
    sorted.reserve(names.size());
    // Each string is moved out, which relies on an index coming only once. Names b, a give the
    // order 1, 0 and so a, b.
    for (std::size_t index : name_order::SortedOrder(keys))
        sorted.push_back(std::move(names[index]));
    return sorted;
}

const std::vector<Enumeration>& Enumerations()
{
    // Built at the first call and kept until the program ends, so callers may hold pointers to its
    // elements.
    static const std::vector<Enumeration> ways = {
        {"FindFirstFileExA, basic, large fetch", CountFoundAnsi},
        {"FindFirstFileExW, basic, large fetch", CountFoundWide},
        {"GetFileInformationByHandleEx, identifiers and short names, 64 KiB",
         CountByHandle<FILE_ID_BOTH_DIR_INFO, FileIdBothDirectoryInfo>},
        {"GetFileInformationByHandleEx, full, 64 KiB", CountByHandle<FILE_FULL_DIR_INFO, FileFullDirectoryInfo>},
        {"NtQueryDirectoryFile, directory information, 64 KiB", CountNative},
    };
    return ways;
}
