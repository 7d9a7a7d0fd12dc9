#include "lists/FolderReading.h"

#include <string_view>

#include "lists/ListedName.h"
#include "lists/NameOrder.h"
#include "platform/Handles.h"
#include "vcl/Screen.h"

namespace {

bool IsListedFile(const WIN32_FIND_DATAW& entry)
{
    constexpr DWORD kLeftOut = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    return (entry.dwFileAttributes & kLeftOut) == 0;
}

// A byte string that compares like CompareStringA with NORM_IGNORECASE in the user's locale. Made from
// the wide form: Wine's LCMapStringA took twice as long for the same keys. The buffers' room is used
// again from one name to the next.
class SortKeyMaker {
public:
    // The key of a text in the wide form.
    std::string_view KeyOf(const wchar_t* text)
    {
        constexpr DWORD kFlags = LCMAP_SORTKEY | NORM_IGNORECASE;
        // The key's size is counted in bytes, its own terminating NUL included.
        int bytes = LCMapStringW(LOCALE_USER_DEFAULT, kFlags, text, -1, reinterpret_cast<LPWSTR>(key_.data()),
                                 static_cast<int>(key_.size()));
        if (bytes == 0) {
            key_.resize(static_cast<size_t>(LCMapStringW(LOCALE_USER_DEFAULT, kFlags, text, -1, nullptr, 0)));
            bytes = LCMapStringW(LOCALE_USER_DEFAULT, kFlags, text, -1, reinterpret_cast<LPWSTR>(key_.data()),
                                 static_cast<int>(key_.size()));
        }
        return std::string_view(key_.data(), bytes > 0 ? static_cast<size_t>(bytes) - 1 : 0);
    }

    // The key of an ANSI text, as the platform's ANSI comparison sees it: that of its wide form.
    std::string_view KeyOfAnsi(const char* text)
    {
        int length = MultiByteToWideChar(CP_ACP, 0, text, -1, wide_.data(), static_cast<int>(wide_.size()));
        if (length == 0) {
            wide_.resize(static_cast<size_t>(MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0)));
            MultiByteToWideChar(CP_ACP, 0, text, -1, wide_.data(), static_cast<int>(wide_.size()));
        }
        return KeyOf(wide_.data());
    }

private:
    std::wstring wide_ = std::wstring(MAX_PATH, L'\0');
    std::string key_ = std::string(4 * MAX_PATH, '\0');
};

bool Has(FolderParts parts, FolderParts part)
{
    return (static_cast<unsigned>(parts) & static_cast<unsigned>(part)) != 0;
}

}  // namespace

bool FolderReading::Holds(FolderParts part, const FolderForms& folder) const
{
    return Has(parts, part) && wideOnly == !folder.ansiReaches && path == folder.CallableWidePath();
}

FolderReading ReadFolder(const FolderForms& folder, FolderParts parts, BusyCursor* busy)
{
    FolderReading reading;
    reading.parts = parts;
    reading.path = folder.CallableWidePath();
    reading.wideOnly = !folder.ansiReaches;
    const bool subfoldersWanted = Has(parts, FolderParts::Subfolders);
    const bool filesWanted = Has(parts, FolderParts::Files);

    NameTable keys;
    std::size_t fileCount = 0;
    SortKeyMaker keyMaker;
    name_order::LandingWatch hourglassWatch(kHourglassPosition);
    // In the wide form, so that each name comes with what tells whether its ANSI text names it.
    WIN32_FIND_DATAW entry;
    UniqueFind find(FindFirstEntry(reading.path, entry,
                                   filesWanted ? FindExSearchNameMatch : FindExSearchLimitToDirectories));
    if (find) {
        do {
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                if (!subfoldersWanted)
                    continue;
                if (std::optional<Subfolder> subfolder = ListedSubfolder(entry, reading.path, reading.wideOnly))
                    reading.subfolders.push_back(std::move(*subfolder));
                continue;
            }
            if (!filesWanted || !IsListedFile(entry))
                continue;
            ListedName listed = ListName(entry);
            // The order is that of the shown texts, as the platform's ANSI comparison sees them. A text
            // reached as it is came through the conversion unchanged: its wide form is the file
            // system's own name, and needs no conversion back.
            std::string_view key = listed.reach.how == path_rules::Reach::ByText
                                       ? keyMaker.KeyOf(entry.cFileName)
                                       : keyMaker.KeyOfAnsi(listed.text.c_str());
            if (reading.wideOnly)
                listed.reach = WideOnlyReach(entry);  // no ANSI path reaches the folder's files either
            reading.fileNames.Add(listed.text);
            keys.Add(key);
            reading.fileReaches.Add(fileCount++, std::move(listed.reach));
            if (hourglassWatch.Add(key) && busy)
                busy->Start();
        } while (FindNextFileW(find.get(), &entry));
    }

    SortFolderNames(reading.subfolders);
    std::vector<std::size_t> order = name_order::SortedOrder(keys);
    reading.fileNames.Reorder(order);
    reading.fileReaches.Reorder(order);
    return reading;
}
