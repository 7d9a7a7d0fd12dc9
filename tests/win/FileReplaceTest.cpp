// Replacing an existing file with new bytes, in each situation the platform's replace documents, at a
// plain path and at one in another script: after any of them the chosen name holds the old bytes or the
// new ones, no file is left under another name, and the error, naming the path in its own letters, is
// raised exactly where the new bytes did not arrive.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "Fixtures.h"
#include "platform/Errors.h"
#include "platform/FileReplace.h"

using namespace testing_support;

namespace {

// The failure the stand-in step makes for the current case, and the file it was asked to replace.
DWORD madeError = 0;
std::wstring triedTarget;

// Fails as ReplaceFileW documents for `madeError`, leaving the files as it says.
bool DocumentedFailure(const wchar_t* target, const wchar_t* replacement, const wchar_t* backup)
{
    triedTarget = target;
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

void PrintTo(const ReplaceCase& row, std::ostream* out)
{
    *out << row.name;
}

const ReplaceCase kCases[] = {
    {"Success", PlatformReplaceStep, 0, true},
    {"UnableToRemoveReplaced", DocumentedFailure, ERROR_UNABLE_TO_REMOVE_REPLACED, false},
    {"UnableToMoveReplacement", DocumentedFailure, ERROR_UNABLE_TO_MOVE_REPLACEMENT, false},
    {"UnableToMoveReplacement2", DocumentedFailure, ERROR_UNABLE_TO_MOVE_REPLACEMENT_2, false},
    {"AccessDenied", DocumentedFailure, ERROR_ACCESS_DENIED, false},
};

// Where the replaced file stands, below the test's folder.
struct TargetCase {
    const char* name;
    std::wstring folder;  // made first; empty for the test's folder itself
    std::wstring file;
};

void PrintTo(const TargetCase& row, std::ostream* out)
{
    *out << row.name;
}

const TargetCase kTargets[] = {
    {"Plain", L"", L"vecchia.ico"},
    {"InAnotherScript", L"\u0414\u043E\u043A\u0443\u043C\u0435\u043D\u0442\u044B",
     L"\u0441\u0442\u0430\u0440\u0430\u044F.ico"},
};

class FileReplacing : public ::testing::TestWithParam<std::tuple<ReplaceCase, TargetCase>> {
protected:
    void SetUp() override
    {
        madeError = Situation().error;
        triedTarget.clear();
    }

    const ReplaceCase& Situation() const { return std::get<0>(GetParam()); }
    const TargetCase& Target() const { return std::get<1>(GetParam()); }

    TempFolder folder_;
};

TEST_P(FileReplacing, ChosenNameHoldsTheOldOrTheNewBytesAndNothingIsLeftBeside)
{
    const ReplaceCase& row = Situation();
    const TargetCase& where = Target();
    const std::wstring folder = where.folder.empty() ? Wide(folder_.Path()) : folder_.AddWideFolder(where.folder);
    const std::wstring path = where.folder.empty() ? folder_.AddWideFile(where.file, "vecchio")
                                                   : folder_.AddWideFile(where.folder + L"\\" + where.file, "vecchio");
    const std::vector<std::uint8_t> fresh = {'n', 'u', 'o', 'v', 'o', '!'};

    std::wstring raised;
    try {
        ReplaceFileContents(path, fresh, row.step);
    } catch (const EFCreateError& error) {
        raised = error.Message();
    }

    std::vector<unsigned char> expected = row.saved ? std::vector<unsigned char>(fresh.begin(), fresh.end())
                                                    : std::vector<unsigned char>{'v', 'e', 'c', 'c', 'h', 'i', 'o'};
    EXPECT_EQ(ReadFileBytes(path), expected);
    EXPECT_EQ(NamesIn(folder), std::vector<std::wstring>{where.file});
    EXPECT_EQ(raised, row.saved ? std::wstring() : L"Cannot create file " + path);
    // The failure is the one made, at the chosen file: not one of reaching it.
    if (row.step != PlatformReplaceStep) {
        EXPECT_TRUE(triedTarget.ends_with(L"\\" + where.file)) << "the replace was tried on " << Narrow(triedTarget);
    }
}

INSTANTIATE_TEST_SUITE_P(Situations, FileReplacing,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::ValuesIn(kTargets)),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).name) + "_" + std::get<1>(row.param).name;
                         });

}  // namespace
