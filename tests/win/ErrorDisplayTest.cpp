// The default error display: an error escaping a handler is shown in a message box with the
// application's title, and the program goes on; a silent abort shows nothing.
#include "DialogWatcher.h"
#include "MainWindow.h"
#include "platform/Errors.h"
#include "vcl/BitBtn.h"

using namespace testing_support;

namespace {

class ErrorDisplay : public MainWindowTest {
protected:
    void SetUp() override { OpenWindow(); }

    // Presses the Save button with a handler that throws `error`.
    template <class Error>
    void PressSaveThrowing(Error error)
    {
        form_->BitBtn1->OnClick = [error](TComponent*) { throw error; };
        SendMessageA(form_->BitBtn1->Handle(), BM_CLICK, 0, 0);
        PumpMessages();
    }
};

TEST_F(ErrorDisplay, ShowsTheMessageInAStopBoxOwnedByTheApplicationAndGoesOn)
{
    DialogWatcher watcher(form_->Handle());
    PressSaveThrowing(EFCreateError("C:\\manca\\nuovo.ico"));
    ASSERT_EQ(watcher.Count(), 1);
    const SeenDialog& box = watcher.Last();
    EXPECT_EQ(box.caption, "Zefirolo");
    EXPECT_EQ(box.text, "Cannot create file C:\\manca\\nuovo.ico.");
    EXPECT_EQ(box.owner, application_->Handle());
    EXPECT_FALSE(box.ownerEnabled);  // the main window waits for the box
    EXPECT_EQ(box.buttons, 1);
    EXPECT_TRUE(box.stopIcon);

    // The program goes on with its window as it was.
    EXPECT_TRUE(IsWindowEnabled(form_->Handle()));
    EXPECT_TRUE(IsWindowVisible(form_->Handle()));
    PressSaveThrowing(Exception("Finito."));
    ASSERT_EQ(watcher.Count(), 2);
    EXPECT_EQ(watcher.Last().text, "Finito.");
}

TEST_F(ErrorDisplay, SilentAbortShowsNothing)
{
    DialogWatcher watcher(form_->Handle());
    PressSaveThrowing(EAbort());
    Sleep(300);  // time for a box to appear if one were shown
    PumpMessages();
    EXPECT_EQ(watcher.Count(), 0);
    EXPECT_TRUE(IsWindowEnabled(form_->Handle()));
}

}  // namespace
