// The program's start: an error while its windows are made is shown as every other error is, in a
// message box with the application's title, and the program ends with a non-zero exit code instead of
// in the runtime's abort with nothing shown.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "DialogWatcher.h"
#include "Fixtures.h"
#include "main/ProgramBlock.h"
#include "main/Unit1.h"
#include "platform/Errors.h"
#include "vcl/Application.h"

using namespace testing_support;

namespace {

TEST(ProgramStart, AnErrorWhileTheWindowsAreMadeIsShownWithTheTitleAndEndsTheProgramWithExitCode1)
{
    TempFolder folder;
    folder.AddFile("voce.txt");
    ASSERT_TRUE(SetCurrentDirectoryA(folder.Path().c_str()));
    // The main window made, and then the making of the windows failing.
    const WindowMaker failing = [](TApplication& application) {
        MakeMainWindow(application);
        throw Exception(L"Nessun cursore per l'attesa");
    };

    std::optional<SeenDialog> shown;
    int exitCode = 0;
    {
        DialogWatcher watcher(nullptr, [&shown](HWND box, const SeenDialog& seen) {
            shown = seen;
            DialogWatcher::PressOk(box, seen);
        });
        exitCode = RunProgram(failing);
    }

    EXPECT_EQ(exitCode, 1);
    ASSERT_TRUE(shown) << "no message box";
    EXPECT_EQ(shown->caption, "Zefirolo");
    EXPECT_EQ(shown->text, L"Nessun cursore per l'attesa.");
    EXPECT_EQ(shown->buttons, 1);
    EXPECT_TRUE(shown->stopIcon);
    EXPECT_EQ(Form1, nullptr);  // no window the application made is left for anyone to reach
}

}  // namespace
