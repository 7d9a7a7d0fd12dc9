// The default error display: an error escaping a handler is shown in a message box with the
// application's title, its text in its own letters whatever the code page, and the program goes on; a
// silent abort shows nothing.
#include <cderr.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "DialogWatcher.h"
#include "MainWindow.h"
#include "platform/Errors.h"
#include "vcl/BitBtn.h"
#include "vcl/DialogError.h"
#include "vcl/ErrorBoundary.h"

using namespace testing_support;

namespace {

class ErrorDisplay : public MainWindowTest {
protected:
    void SetUp() override { OpenWindow(); }

    // Presses the Save button with a handler that throws what `raise` throws.
    void PressSaveThrowing(std::function<void()> raise)
    {
        form_->BitBtn1->OnClick = [raise](TComponent*) { raise(); };
        SendMessageA(form_->BitBtn1->Handle(), BM_CLICK, 0, 0);
        PumpMessages();
    }
};

template <class Error>
std::function<void()> Throwing(Error error)
{
    return [error] { throw error; };
}

const std::wstring kCyrillicFolder = L"C:\\\u0414\u043E\u043A\u0443\u043C\u0435\u043D\u0442\u044B";  // Документы
const std::wstring kLongGreekPath =
    L"Z:\\tmp\\" + std::wstring(100, L'\u03B1') + L"\\abc" + std::wstring(60, L'\u03C9') + L".ico";

struct ShownCase {
    const char* what;
    std::function<void()> raise;
    std::wstring shown;
};

const ShownCase kShown[] = {
    {"a path of the code page", Throwing(EFCreateError(L"C:\\manca\\nuovo.ico")),
     L"Cannot create file C:\\manca\\nuovo.ico."},
    {"a Cyrillic path", Throwing(EFCreateError(kCyrillicFolder + L"\\\u0441\u043D\u0438\u043C\u043E\u043A.ico")),
     L"Cannot create file " + kCyrillicFolder + L"\\\u0441\u043D\u0438\u043C\u043E\u043A.ico."},
    {"a Greek path of 346 bytes in UTF-8", Throwing(EFCreateError(kLongGreekPath)),
     L"Cannot create file " + kLongGreekPath + L"."},
    {"a Japanese path", Throwing(EFCreateError(L"C:\\\u65E5\u672C\u8A9E")),
     L"Cannot create file C:\\\u65E5\u672C\u8A9E."},
    {"a dialog too small for the name", Throwing(EDialogError(FNERR_BUFFERTOOSMALL)), L"File name is too long."},
    {"a dialog that could not be made", Throwing(EDialogError(CDERR_DIALOGFAILURE)), L"Cannot open the save dialog."},
    {"a dialog failure without a text of its own", Throwing(EDialogError(CDERR_STRUCTSIZE)),
     L"Save dialog error 0x0001."},
    {"a message ending in a period", Throwing(Exception(L"Finito.")), L"Finito."},
    {"an error of the standard library", Throwing(std::runtime_error("Out of range")), L"Out of range."},
};

TEST_F(ErrorDisplay, ShowsTheMessageInItsOwnLettersInAStopBoxOwnedByTheApplicationAndGoesOn)
{
    DialogWatcher watcher(form_->Handle());
    int shown = 0;
    for (const ShownCase& row : kShown) {
        SCOPED_TRACE(row.what);
        PressSaveThrowing(row.raise);
        ASSERT_EQ(watcher.Count(), ++shown);
        const SeenDialog& box = watcher.Last();
        EXPECT_EQ(box.caption, "Zefirolo");
        EXPECT_EQ(box.text, row.shown);
        EXPECT_EQ(box.owner, application_->Handle());
        EXPECT_FALSE(box.ownerEnabled);  // the main window waits for the box
        EXPECT_EQ(box.buttons, 1);
        EXPECT_TRUE(box.stopIcon);
        // The program goes on with its window as it was.
        EXPECT_TRUE(IsWindowEnabled(form_->Handle()));
        EXPECT_TRUE(IsWindowVisible(form_->Handle()));
    }
}

TEST_F(ErrorDisplay, SilentAbortShowsNothing)
{
    DialogWatcher watcher(form_->Handle());
    PressSaveThrowing(Throwing(EAbort()));
    Sleep(300);  // time for a box to appear if one were shown
    PumpMessages();
    EXPECT_EQ(watcher.Count(), 0);
    EXPECT_TRUE(IsWindowEnabled(form_->Handle()));
}

TEST(ErrorBoundary, ReportsToWhatTheApplicationInstalledAndToNothingElse)
{
    // The controls' boundary knows no application: an error there goes to the report installed, here
    // the test's own with no application made, and goes back to it once an application has come and gone.
    std::vector<std::wstring> reported;
    const BoundaryReport before = InstallBoundaryReport([&](const std::exception& error) {
        const auto* own = dynamic_cast<const Exception*>(&error);
        reported.push_back(own ? own->Message() : L"?");
    });
    EXPECT_EQ(AtErrorBoundary(7, []() -> int { throw Exception(L"dal controllo"); }), 7);
    {
        TApplication application;
        DialogWatcher watcher(nullptr);
        AtErrorBoundary([] { throw EAbort(); });  // the application's display: a silent abort shows nothing
        EXPECT_EQ(watcher.Count(), 0);
    }
    AtErrorBoundary([] { throw std::runtime_error("ignoto"); });
    InstallBoundaryReport(before);
    EXPECT_EQ(reported, (std::vector<std::wstring>{L"dal controllo", L"?"}));
}

}  // namespace
