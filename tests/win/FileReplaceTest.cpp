// Replacing an existing file with new bytes, in each situation the platform's replace documents: after
// any of them the chosen name holds the old bytes or the new ones, no file is left under another name,
// and the error is raised exactly where the new bytes did not arrive.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Fixtures.h"
#include "platform/Errors.h"
#include "platform/FileReplace.h"

using namespace testing_support;

namespace {

// The failure the stand-in step makes for the current case.
DWORD madeError = 0;

// Fails as ReplaceFileW documents for `madeError`, leaving the files as it says.
bool DocumentedFailure(const wchar_t* target, const wchar_t* replacement, const wchar_t* backup)
{
    switch (madeError) {
    case ERROR_UNABLE_TO_MOVE_REPLACEMENT:
        // With a backup name both files keep their names; without one the replaced file is gone and
        // the replacement keeps its own name.
        if (!backup)
            DeleteFileW(target);
        break;
    case ERROR_UNABLE_TO_MOVE_REPLACEMENT_2:
        // The replaced file is under another name, the backup name when one was given; the
        // replacement keeps its own name, with the replaced file's attributes.
        SetFileAttributesW(replacement, GetFileAttributesW(target));
        MoveFileW(target, backup ? backup : (std::wstring(target) + L".old").c_str());
        break;
    default:
        // ERROR_UNABLE_TO_REMOVE_REPLACED, ERROR_ACCESS_DENIED and the rest: both keep their names.
        break;
    }
    SetLastError(madeError);
    return false;
}

struct ReplaceCase {
    const char* name;
    ReplaceStep step;
    DWORD error;  // the one the stand-in makes
    bool saved;   // the new bytes end at the chosen name
};

const ReplaceCase kCases[] = {
    {"Success", PlatformReplaceStep, 0, true},
    {"UnableToRemoveReplaced", DocumentedFailure, ERROR_UNABLE_TO_REMOVE_REPLACED, false},
    {"UnableToMoveReplacement", DocumentedFailure, ERROR_UNABLE_TO_MOVE_REPLACEMENT, false},
    {"UnableToMoveReplacement2", DocumentedFailure, ERROR_UNABLE_TO_MOVE_REPLACEMENT_2, false},
    {"AccessDenied", DocumentedFailure, ERROR_ACCESS_DENIED, false},
};

std::set<std::string> NamesIn(const std::string& folder)
{
    std::set<std::string> names;
    WIN32_FIND_DATAA entry;
    HANDLE find = FindFirstFileA((folder + "\\*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE)
        return names;
    do {
        std::string name = entry.cFileName;
        if (name != "." && name != "..")
            names.insert(name);
    } while (FindNextFileA(find, &entry));
    FindClose(find);
    return names;
}

class FileReplacing : public ::testing::TestWithParam<ReplaceCase> {
protected:
    void SetUp() override
    {
        madeError = GetParam().error;
        previous_ = UseReplaceStep(GetParam().step);
    }
    void TearDown() override { UseReplaceStep(previous_); }

    TempFolder folder_;
    ReplaceStep previous_ = nullptr;
};

TEST_P(FileReplacing, ChosenNameHoldsTheOldOrTheNewBytesAndNothingIsLeftBeside)
{
    const ReplaceCase& row = GetParam();
    const std::string path = folder_.AddFile("vecchia.ico", "vecchio");
    const std::vector<std::uint8_t> fresh = {'n', 'u', 'o', 'v', 'o', '!'};

    std::string raised;
    try {
        ReplaceFileContents(path, fresh);
    } catch (const EFCreateError& error) {
        raised = error.Message();
    }

    std::vector<unsigned char> expected = row.saved ? std::vector<unsigned char>(fresh.begin(), fresh.end())
                                                    : std::vector<unsigned char>{'v', 'e', 'c', 'c', 'h', 'i', 'o'};
    EXPECT_EQ(ReadFileBytes(path), expected);
    EXPECT_EQ(NamesIn(folder_.Path()), std::set<std::string>{"vecchia.ico"});
    EXPECT_EQ(raised, row.saved ? "" : "Cannot create file " + path);
}

INSTANTIATE_TEST_SUITE_P(Situations, FileReplacing, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ReplaceCase>& row) { return std::string(row.param.name); });

}  // namespace
