// The program's start: an error while the main window is made is shown as every other error is, in a
// message box with the application's title, and the program ends with a non-zero exit code instead of
// in the runtime's abort with nothing shown.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "DialogWatcher.h"
#include "Fixtures.h"
#include "lists/FolderReading.h"
#include "main/ProgramBlock.h"
#include "main/Unit1.h"
#include "platform/Errors.h"
#include "vcl/Screen.h"

using namespace testing_support;

namespace {

TEST(ProgramStart, AnErrorWhileTheMainWindowIsMadeIsShownWithTheTitleAndEndsTheProgramWithExitCode1)
{
    // A start folder big enough for the hourglass, which the window's making turns on while it reads
    // the folder: the error comes from there, halfway through the window's making.
    TempFolder folder;
    for (std::size_t i = 0; i <= kHourglassPosition; ++i)
        folder.AddFile("voce" + std::to_string(i) + ".txt");
    ASSERT_TRUE(SetCurrentDirectoryA(folder.Path().c_str()));
    Screen().OnCursorChange = [](HCURSOR cursor) {
        if (cursor)
            throw Exception(L"Nessun cursore per l'attesa");
    };

    std::optional<SeenDialog> shown;
    int exitCode = 0;
    {
        DialogWatcher watcher(nullptr, [&shown](HWND box, const SeenDialog& seen) {
            shown = seen;
            DialogWatcher::PressOk(box, seen);
        });
        exitCode = RunProgram();
    }
    Screen().OnCursorChange = nullptr;

    EXPECT_EQ(exitCode, 1);
    ASSERT_TRUE(shown) << "no message box";
    EXPECT_EQ(shown->caption, "Zefirolo");
    EXPECT_EQ(shown->text, L"Nessun cursore per l'attesa.");
    EXPECT_EQ(shown->buttons, 1);
    EXPECT_TRUE(shown->stopIcon);
    EXPECT_EQ(Form1, nullptr);  // no half-made window is left for anyone to reach
}

}  // namespace
