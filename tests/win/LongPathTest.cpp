// The long form of a path and what the path rules make of it, told together: a path reached by its
// short names is asked of the shell in its long form, which may hold a name the shell's parser would
// misread (a folder whose name ends in a dot) although no short name does.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "Fixtures.h"
#include "platform/Paths.h"

using namespace testing_support;

namespace {

// The path by its short names, as an older program or a drop may give it; the path itself where the
// file system keeps no short names.
std::wstring ShortFormOf(const std::wstring& path)
{
    const std::wstring verbatim = VerbatimPath(path);
    std::wstring shortPath(32768, L'\0');
    shortPath.resize(GetShortPathNameW(verbatim.c_str(), shortPath.data(), static_cast<DWORD>(shortPath.size())));
    return PlainPath(shortPath);
}

struct LongFormCase {
    const char* why;
    std::wstring folder;  // made in the test's folder, with a file inside
    bool everyNameReachable;
};

void PrintTo(const LongFormCase& row, std::ostream* out)
{
    *out << row.why;
}

const LongFormCase kFolders[] = {
    {"LongName", L"cartella lunga di nome", true},
    {"TrailingDot", L"cartella dal nome lungo.", false},
    {"TrailingSpace", L"cartella dal nome lungo ", false},
    {"DeviceName", L"aux", false},
};

class LongForms : public ::testing::TestWithParam<LongFormCase> {
protected:
    TempFolder folder_;
};

TEST_P(LongForms, AreTheFileSystemsOwnNamesAndTellWhetherThePathRulesReadThem)
{
    const LongFormCase& row = GetParam();
    folder_.AddWideFolder(row.folder);
    const std::wstring file = folder_.AddWideFile(row.folder + L"\\dentro.txt", "d");
    auto expectLongForm = [&](const std::wstring& asked) {
        SCOPED_TRACE(Narrow(asked, CP_UTF8));
        const LongForm longForm = LongFormOf(asked);
        EXPECT_EQ(longForm.path, file);
        EXPECT_EQ(longForm.everyNameReachable, row.everyNameReachable);
    };
    expectLongForm(file);
    expectLongForm(VerbatimPath(file));
    const std::wstring shortForm = ShortFormOf(file);
    if (shortForm == file)
        GTEST_SKIP() << "the volume keeps no short names (a setting of Windows' volumes)";
    expectLongForm(shortForm);
}

TEST_P(LongForms, OfAPathThatIsNotThereAreThePathAsItIs)
{
    const LongFormCase& row = GetParam();
    const std::wstring missing = folder_ / (row.folder + L"\\assente.txt");
    const LongForm longForm = LongFormOf(VerbatimPath(missing));
    EXPECT_EQ(longForm.path, missing);
    EXPECT_EQ(longForm.everyNameReachable, row.everyNameReachable);
}

std::string RowName(const ::testing::TestParamInfo<LongFormCase>& row)
{
    return row.param.why;
}

INSTANTIATE_TEST_SUITE_P(Folders, LongForms, ::testing::ValuesIn(kFolders), RowName);

}  // namespace
