// A folder's entries read from its handle, block by block, and by the find functions the reading falls
// back on: each way gives what FindFirstFileW gives, entry for entry and in the same order: names in
// any script and of the longest length, short names, attributes, and more entries than one block holds.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "Fixtures.h"
#include "lists/FolderEntries.h"

using namespace testing_support;

// Shown by name in the tests' names.
void PrintTo(EntryReading reading, std::ostream* out)
{
    *out << (reading == EntryReading::ByTheFindFunctions ? "by the find functions" : "from the handle");
}

namespace {

struct Entry {
    std::wstring name;
    std::wstring shortName;
    DWORD attributes;
    bool operator==(const Entry&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Entry& entry)
{
    return out << Narrow(entry.name) << " (" << Narrow(entry.shortName) << ", " << entry.attributes << ")";
}

Entry Of(const WIN32_FIND_DATAW& found)
{
    return {found.cFileName, found.cAlternateFileName, found.dwFileAttributes};
}

std::vector<Entry> Read(const std::wstring& folder, EntryReading reading)
{
    std::vector<Entry> entries;
    FolderEntries folderEntries(folder, FindExSearchNameMatch, reading);
    WIN32_FIND_DATAW found;
    while (folderEntries.Next(found)) {
        const std::wstring_view name = found.cFileName;
        if (name != L"." && name != L"..")
            entries.push_back(Of(found));
    }
    return entries;
}

class FolderEntriesRead : public ::testing::TestWithParam<EntryReading> {};

TEST_P(FolderEntriesRead, AsTheFindFunctionsGiveThemEntryForEntry)
{
    TempFolder folder;
    // Past one block of 64 KiB: a record of such a name takes about 150 bytes.
    for (int i = 0; i < 1200; ++i)
        folder.AddFile("voce " + std::to_string(i) + " di un elenco lungo.txt");
    folder.AddWideFile(L"\u65e5\u672c\u8a9e \u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac.txt");
    // 255 characters, the longest name; the host's file system takes 255 bytes of UTF-8.
    folder.AddWideFile(L"\u00e8" + std::wstring(249, L'e') + L".txt");
    folder.AddFile("nascosto.txt", {}, FILE_ATTRIBUTE_HIDDEN);
    folder.AddFile("di sola lettura.txt", {}, FILE_ATTRIBUTE_READONLY);
    folder.AddFolder("una cartella");
    folder.AddFile("BREVE.TXT");

    const std::wstring path = Wide(folder.Path());
    std::vector<Entry> expected;
    for (const WIN32_FIND_DATAW& found : EntriesIn(path))
        expected.push_back(Of(found));
    ASSERT_EQ(expected.size(), 1206u);

    const std::vector<Entry> entries = Read(path, GetParam());
    EXPECT_EQ(entries, expected);
    // The volume must keep short names for these names: else the comparison above could not tell a
    // reading that drops them.
    const auto withShortName =
        std::count_if(expected.begin(), expected.end(), [](const Entry& entry) { return !entry.shortName.empty(); });
    EXPECT_GT(withShortName, 1000);
}

TEST_P(FolderEntriesRead, AFolderThatIsNotThereHasNoEntries)
{
    TempFolder folder;
    EXPECT_TRUE(Read(Wide(folder / "assente"), GetParam()).empty());
}

INSTANTIATE_TEST_SUITE_P(BothWays, FolderEntriesRead,
                         ::testing::Values(EntryReading::FromTheHandleWherePossible, EntryReading::ByTheFindFunctions),
                         [](const ::testing::TestParamInfo<EntryReading>& way) {
                             return way.param == EntryReading::ByTheFindFunctions ? "ByTheFindFunctions"
                                                                                  : "FromTheHandle";
                         });

}  // namespace
