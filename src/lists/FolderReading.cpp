#include "lists/FolderReading.h"

#include <string_view>

#include "lists/FolderEntries.h"
#include "lists/NameComparison.h"
#include "lists/NameOrder.h"
#include "platform/Handles.h"
#include "platform/Paths.h"
#include "vcl/Screen.h"

namespace {

bool IsListedFile(const WIN32_FIND_DATAW& entry)
{
    constexpr DWORD kLeftOut = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    return (entry.dwFileAttributes & kLeftOut) == 0;
}

bool Has(FolderParts parts, FolderParts part)
{
    return (static_cast<unsigned>(parts) & static_cast<unsigned>(part)) != 0;
}

}  // namespace

bool FolderReading::Holds(FolderParts part, const std::wstring& read) const
{
    return Has(parts, part) && folder == read;
}

FolderReading ReadFolder(const std::wstring& folder, FolderParts parts, BusyCursor* busy)
{
    FolderReading reading;
    reading.parts = parts;
    reading.folder = folder;
    const bool subfoldersWanted = Has(parts, FolderParts::Subfolders);
    const bool filesWanted = Has(parts, FolderParts::Files);

    NameTable keys;
    SortKeyMaker keyMaker;
    name_order::LandingWatch hourglassWatch(kHourglassPosition);
    bool watching = busy != nullptr;
    WIN32_FIND_DATAW entry;
    FolderEntries entries(CallablePath(folder), filesWanted ? FindExSearchNameMatch : FindExSearchLimitToDirectories);
    while (entries.Next(entry)) {
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            if (!subfoldersWanted)
                continue;
            if (std::optional<Subfolder> subfolder = ListedSubfolder(entry))
                reading.subfolders.push_back(std::move(*subfolder));
            continue;
        }
        if (!filesWanted || !IsListedFile(entry))
            continue;
        // The order is that of the file system's own names, as the lists compare names.
        std::string_view key = keyMaker.KeyOf(entry.cFileName);
        reading.fileNames.Add(entry.cFileName);
        keys.Add(key);
        // Watched only until the hourglass is on: past that the watch would cost a search per name.
        if (watching && hourglassWatch.Add(key)) {
            busy->Start();
            watching = false;
        }
    }

    SortFolderNames(reading.subfolders);
    std::vector<std::size_t> order = name_order::SortedOrder(keys);
    reading.fileNames.Reorder(order);
    return reading;
}
