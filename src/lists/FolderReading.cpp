#include "lists/FolderReading.h"

#include <string_view>

#include "lists/FolderEntries.h"
#include "lists/ListedName.h"
#include "lists/NameComparison.h"
#include "lists/NameOrder.h"
#include "platform/Handles.h"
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

bool FolderReading::Holds(FolderParts part, const FolderForms& folder) const
{
    return Has(parts, part) && path == folder.CallableWidePath();
}

FolderReading ReadFolder(const FolderForms& folder, FolderParts parts, BusyCursor* busy)
{
    FolderReading reading;
    reading.parts = parts;
    reading.path = folder.CallableWidePath();
    const bool subfoldersWanted = Has(parts, FolderParts::Subfolders);
    const bool filesWanted = Has(parts, FolderParts::Files);

    NameTable keys;
    std::size_t fileCount = 0;
    SortKeyMaker keyMaker;
    name_order::LandingWatch hourglassWatch(kHourglassPosition);
    bool watching = busy != nullptr;
    // In the wide form, so that each name comes with what tells whether its ANSI text names it.
    WIN32_FIND_DATAW entry;
    FolderEntries entries(reading.path, filesWanted ? FindExSearchNameMatch : FindExSearchLimitToDirectories);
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
        ListedName listed = ListName(entry, folder.shortNames);
        // The order is that of the file system's own names, as the lists compare names.
        std::string_view key = keyMaker.KeyOf(entry.cFileName);
        reading.fileNames.Add(listed.text);
        keys.Add(key);
        reading.fileReaches.Add(fileCount++, std::move(listed.reach));
        // Watched only until the hourglass is on: past that the watch would cost a search per name.
        if (watching && hourglassWatch.Add(key)) {
            busy->Start();
            watching = false;
        }
    }

    SortFolderNames(reading.subfolders);
    std::vector<std::size_t> order = name_order::SortedOrder(keys);
    reading.fileNames.Reorder(order);
    reading.fileReaches.Reorder(order);
    return reading;
}
