// What the application settles for the whole process before its window exists: no system box for a
// drive without a medium, wherever such a drive is touched, and a COM apartment on the window's
// thread while it lives, which the shell needs to ask the icon handlers of some file types.
#include <gtest/gtest.h>

#include <windows.h>

#include <objbase.h>

#include "FileSelection.h"
#include "MainWindow.h"
#include "lists/FileListBox.h"
#include "vcl/Label.h"

using namespace testing_support;

namespace {

// The kind of apartment the calling thread is in; APTTYPE_CURRENT (-1) when it is in none.
APTTYPE CurrentApartment()
{
    APTTYPE type = APTTYPE_CURRENT;
    APTTYPEQUALIFIER qualifier{};
    if (FAILED(CoGetApartmentType(&type, &qualifier)))
        return APTTYPE_CURRENT;
    return type;
}

class ProcessSettings : public MainWindowTest {};

TEST_F(ProcessSettings, CriticalErrorBoxesAreOffForTheWholeProcess)
{
    SetErrorMode(0);
    OpenWindow();
    // Not only around one call (the drives' volume queries are over by now): while the window runs.
    EXPECT_TRUE(GetErrorMode() & SEM_FAILCRITICALERRORS);
}

TEST_F(ProcessSettings, TheShellIsAskedInsideASingleThreadedApartmentThatEndsWithTheApplication)
{
    ASSERT_EQ(CurrentApartment(), APTTYPE_CURRENT) << "the test's thread starts in no apartment";
    TempFolder folder;
    folder.AddFile("a.txt", "x");
    OpenWindow(folder.Path());

    std::vector<APTTYPE> seen;
    TFileListBox& files = *form_->FileListBox1;
    auto inspect = files.OnClick;
    files.OnClick = [&](TComponent* sender) {
        seen.push_back(CurrentApartment());
        inspect(sender);
    };
    SelectFileAt(*form_, 0);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0] == APTTYPE_STA || seen[0] == APTTYPE_MAINSTA) << seen[0];
    EXPECT_EQ(WindowText(form_->lblSize->Handle()), "1");

    application_.reset();
    form_ = nullptr;
    EXPECT_EQ(CurrentApartment(), APTTYPE_CURRENT) << "the apartment outlives the application";
}

}  // namespace
