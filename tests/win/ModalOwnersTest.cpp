// The program's modal windows (the error box, the Save As dialog) give the program back in the
// documented order: as each one is destroyed, its owner and the main window are enabled already, so
// that the window Windows activates next is the program's own. Meanwhile the main window is disabled,
// and the focus comes back where it was.
#include <deque>

#include "MainWindow.h"
#include "SaveAsDriver.h"
#include "lists/FileListBox.h"
#include "platform/Errors.h"
#include "vcl/BitBtn.h"

using namespace testing_support;

namespace {

// A window about to be activated, and whether the main window could be used then.
struct Activation {
    HWND window = nullptr;
    bool mainEnabled = false;
};

// One dialog box of the thread at the moment of its destruction.
struct DialogEnd {
    HWND owner = nullptr;
    bool ownerEnabled = false;
    bool mainEnabled = false;
};

// Records, from a thread CBT hook, every dialog box (message boxes and the Save As dialog alike) of
// this thread as it is destroyed, and every activation of a window of the thread. The program's own
// hooks, installed later, run before this one.
class DialogEndRecorder {
public:
    explicit DialogEndRecorder(HWND mainWindow)
        : mainWindow_(mainWindow), hook_(SetWindowsHookExA(WH_CBT, Record, nullptr, GetCurrentThreadId()))
    {
        active_ = this;
    }
    ~DialogEndRecorder()
    {
        UnhookWindowsHookEx(hook_);
        active_ = nullptr;
    }
    DialogEndRecorder(const DialogEndRecorder&) = delete;
    DialogEndRecorder& operator=(const DialogEndRecorder&) = delete;

    bool Hooked() const { return hook_ != nullptr; }
    const std::vector<DialogEnd>& Ends() const { return ends_; }
    const std::vector<Activation>& Activations() const { return activations_; }
    // Where the keyboard focus was as the first box was being made.
    HWND FocusBefore() const { return focusBefore_; }

private:
    static LRESULT CALLBACK Record(int code, WPARAM wParam, LPARAM lParam) noexcept
    {
        if (code == HCBT_CREATEWND && active_ && !active_->madeOne_) {
            const CREATESTRUCTA& made = *reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs;
            if (!(made.style & WS_CHILD) && made.hwndParent) {
                active_->madeOne_ = true;
                active_->focusBefore_ = GetFocus();
            }
        }
        if (code == HCBT_ACTIVATE && active_)
            active_->activations_.push_back(
                {reinterpret_cast<HWND>(wParam), IsWindowEnabled(active_->mainWindow_) != FALSE});
        if (code == HCBT_DESTROYWND && active_) {
            auto window = reinterpret_cast<HWND>(wParam);
            if (ClassName(window) == "#32770" && !(GetWindowLongA(window, GWL_STYLE) & WS_CHILD)) {
                DialogEnd end;
                end.owner = GetWindow(window, GW_OWNER);
                end.ownerEnabled = end.owner && IsWindowEnabled(end.owner);
                end.mainEnabled = IsWindowEnabled(active_->mainWindow_) != FALSE;
                active_->ends_.push_back(end);
            }
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline DialogEndRecorder* active_ = nullptr;
    HWND mainWindow_;
    std::vector<DialogEnd> ends_;
    std::vector<Activation> activations_;
    bool madeOne_ = false;
    HWND focusBefore_ = nullptr;
    HHOOK hook_;
};

struct ModalCase {
    const char* name;
    bool saveThrows;              // the Save button's handler raises an error instead of saving
    bool readOnlyTarget;          // the name typed is an existing read-only file: the save fails
    std::vector<Answer> answers;  // for Name: the name typed, below the test's folder
    int applicationOwned;         // boxes owned by the application, in the order they close
};

const ModalCase kCases[] = {
    {"ErrorBox", true, false, {{Answer::Ok, {}}}, 1},
    {"SaveAsCancelled", false, false, {{Answer::Cancel, {}}}, 1},
    {"SaveAsConfirmed", false, false, {{Answer::Name, L"nuovo.ico"}}, 1},
    // The dialog, its own question about replacing (owned by the dialog), then the error box.
    {"SaveAsThenTheSaveFails", false, true, {{Answer::Name, L"protetto.ico"}, {Answer::Yes, {}}, {Answer::Ok, {}}}, 2},
};

class ModalOwners : public MainWindowTest, public ::testing::WithParamInterface<ModalCase> {
protected:
    void SetUp() override
    {
        OpenWindow(folder_.Path());
        // The application window stands on the taskbar as the program's message loop shows it.
        ShowWindow(application_->Handle(), SW_SHOWNOACTIVATE);
        PumpMessages();
        ASSERT_TRUE(IsWindowVisible(application_->Handle()));
    }

    TempFolder folder_;
};

TEST_P(ModalOwners, OwnerAndMainWindowAreEnabledBeforeTheModalWindowIsDestroyed)
{
    const ModalCase& row = GetParam();
    if (row.saveThrows)
        form_->BitBtn1->OnClick = [](TComponent*) { throw EFCreateError(L"C:\\manca\\nuovo.ico"); };
    if (row.readOnlyTarget)
        folder_.AddFile(Narrow(row.answers.front().name), "vecchio", FILE_ATTRIBUTE_READONLY);
    SetFocus(form_->FileListBox1->Handle());

    DialogEndRecorder recorder(form_->Handle());
    ASSERT_TRUE(recorder.Hooked());
    std::deque<Answer> answers(row.answers.begin(), row.answers.end());
    for (Answer& answer : answers)
        if (answer.kind == Answer::Name)
            answer.name = folder_ / answer.name;
    const std::vector<SeenDialog> seen = SaveAnswering(*form_, answers);

    // Every box waited for the user with the main window disabled.
    ASSERT_EQ(seen.size(), row.answers.size());
    for (const SeenDialog& box : seen)
        EXPECT_FALSE(box.ownerEnabled) << box.caption;

    int applicationOwned = 0;
    for (const DialogEnd& end : recorder.Ends()) {
        EXPECT_TRUE(end.ownerEnabled) << "a box was destroyed while its owner was still disabled";
        if (end.owner == application_->Handle()) {
            ++applicationOwned;
            EXPECT_TRUE(end.mainEnabled) << "box " << applicationOwned
                                         << " was destroyed while the main window was still disabled";
        }
    }
    EXPECT_EQ(applicationOwned, row.applicationOwned);

    // A box that ends hands the activation to its owner, the application window, which hands it on
    // to the main window: by then the main window can take it.
    int handedBack = 0;
    for (const Activation& activation : recorder.Activations())
        if (activation.window == application_->Handle() || activation.window == form_->Handle()) {
            ++handedBack;
            EXPECT_TRUE(activation.mainEnabled) << "the activation came back while the main window was disabled";
        }
    EXPECT_GE(handedBack, 1);

    EXPECT_TRUE(IsWindowEnabled(application_->Handle()));
    EXPECT_TRUE(IsWindowEnabled(form_->Handle()));
    // Back where it was when the first box came: on the Save button, which the click focused.
    EXPECT_EQ(recorder.FocusBefore(), form_->BitBtn1->Handle());
    EXPECT_EQ(GetFocus(), recorder.FocusBefore());
    if (row.answers.front().kind == Answer::Name && !row.readOnlyTarget) {
        EXPECT_EQ(ReadFileBytes(folder_ / row.answers.front().name).size(), 766u);
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, ModalOwners, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ModalCase>& row) { return std::string(row.param.name); });

}  // namespace
