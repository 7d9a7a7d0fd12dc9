// A folder's entries give what FindFirstFileW gives, entry for entry from the first and in the same
// order: names in any script and of the longest length, attributes, and more entries than
// one block of the file system holds; and a reading that fails before its end says so.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "Fixtures.h"
#include "lists/FolderEntries.h"
#include "platform/Handles.h"
#include "platform/Paths.h"

using namespace testing_support;

namespace {

struct Entry {
    std::wstring name;
    DWORD attributes;
    bool operator==(const Entry&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Entry& entry)
{
    return out << Narrow(entry.name) << " (" << entry.attributes << ")";
}

Entry Of(const WIN32_FIND_DATAW& found)
{
    return {found.cFileName, found.dwFileAttributes};
}

// Every entry, "." and ".." too where the folder has them: a reading that loses its first entry loses
// one of those in a folder, and a real name at a drive's root, which has neither.
std::vector<Entry> Read(const std::wstring& folder)
{
    std::vector<Entry> entries;
    FolderEntries folderEntries(folder, FindExSearchNameMatch);
    WIN32_FIND_DATAW found;
    while (folderEntries.Next(found))
        entries.push_back(Of(found));
    return entries;
}

// What FindFirstFileW and FindNextFileW give, every entry.
std::vector<Entry> FoundIn(const std::wstring& folder)
{
    std::vector<Entry> entries;
    WIN32_FIND_DATAW found;
    const UniqueFind find(FindFirstFileW((folder + (folder.back() == L'\\' ? L"*" : L"\\*")).c_str(), &found));
    if (!find)
        return entries;
    do
        entries.push_back(Of(found));
    while (FindNextFileW(find.get(), &found));
    return entries;
}

TEST(FolderEntriesRead, AsTheFindFunctionsGiveThemEntryForEntry)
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
    const std::vector<Entry> expected = FoundIn(path);
    ASSERT_EQ(expected.size(), 1208u);  // with "." and ".."

    EXPECT_EQ(Read(path), expected);
    EXPECT_EQ(Read(VerbatimPath(path)), expected) << "in the \\\\?\\ form";
}

TEST(FolderEntriesRead, AtADriveRootFromItsFirstEntry)
{
    // A root has no "." entry: its first entry is a folder of the user's, such as "Program Files".
    const std::vector<Entry> expected = FoundIn(L"C:\\");
    ASSERT_GE(expected.size(), 3u);
    EXPECT_EQ(Read(L"C:\\"), expected);
    EXPECT_NE(std::find_if(expected.begin(), expected.end(),
                           [](const Entry& entry) { return entry.name == L"Program Files"; }),
              expected.end());
}

TEST(FolderEntriesRead, AFolderThatIsNotThereHasNoEntries)
{
    TempFolder folder;
    EXPECT_TRUE(Read(Wide(folder / "assente")).empty());
}

// The directory call standing for a server or a medium: it gives `entriesBefore` more entries, then
// fails with `failure`.
int entriesBefore = 0;
DWORD failure = ERROR_SUCCESS;
BOOL WINAPI FailingLater(HANDLE find, WIN32_FIND_DATAW* entry)
{
    if (entriesBefore-- > 0)
        return FindNextFileW(find, entry);
    SetLastError(failure);
    return FALSE;
}

struct LaterFailure {
    const char* name;
    DWORD error;
    bool raised;  // else the reading ends there, as at its last entry
};

void PrintTo(const LaterFailure& row, std::ostream* out)
{
    *out << row.name;
}

const LaterFailure kLaterFailures[] = {
    {"the end of the folder", ERROR_NO_MORE_FILES, false},
    {"a share gone in mid-read", ERROR_NETNAME_DELETED, true},
    {"a redirector refusing a later block", ERROR_INVALID_PARAMETER, true},
    {"access refused midway", ERROR_ACCESS_DENIED, true},
    {"a medium gone", ERROR_NOT_READY, true},
    {"no such file after the first", ERROR_FILE_NOT_FOUND, true},
};

class FolderEntriesFailing : public ::testing::TestWithParam<LaterFailure> {
protected:
    void SetUp() override { previous_ = FolderEntries::ReplaceFindNext(FailingLater); }
    void TearDown() override { FolderEntries::ReplaceFindNext(previous_); }
    FolderEntries::FindNextCall previous_ = nullptr;
};

TEST_P(FolderEntriesFailing, OnlyNoMoreFilesEndsTheReadingAndAnyOtherFailureNamesTheFolder)
{
    TempFolder folder;
    for (int i = 0; i < 40; ++i)
        folder.AddFile("file " + std::to_string(i) + ".txt");
    const std::wstring path = Wide(folder.Path());
    entriesBefore = 10;
    failure = GetParam().error;
    std::vector<Entry> entries;
    try {
        entries = Read(VerbatimPath(path));
        EXPECT_FALSE(GetParam().raised) << "read as complete: " << entries.size() << " entries";
        EXPECT_EQ(entries.size(), 11u);
    } catch (const EFolderReadError& error) {
        EXPECT_TRUE(GetParam().raised);
        // The folder as the user knows it, not in the form the call took it in.
        EXPECT_EQ(error.Message(), L"Cannot read folder " + path);
    }
}

INSTANTIATE_TEST_SUITE_P(LaterBlock, FolderEntriesFailing, ::testing::ValuesIn(kLaterFailures),
                         [](const ::testing::TestParamInfo<LaterFailure>& row) {
                             std::string name;
                             bool upper = true;
                             for (const char* c = row.param.name; *c; ++c) {
                                 if (*c == ' ' || *c == '-') {
                                     upper = true;
                                     continue;
                                 }
                                 name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
                                 upper = false;
                             }
                             return name;
                         });

}  // namespace
