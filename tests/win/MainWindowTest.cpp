// The main window as the user meets it: its frame, every control's place, text, font and order, the
// keyboard, and the ways it closes.
#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

#include "FileSelection.h"
#include "ListItems.h"
#include "MainWindow.h"
#include "Pixels.h"
#include "lists/DirectoryListBox.h"
#include "lists/DriveComboBox.h"
#include "lists/FileListBox.h"
#include "vcl/BitBtn.h"
#include "vcl/Image.h"
#include "vcl/Label.h"
#include "vcl/Panel.h"

using namespace testing_support;

namespace {

// One row of expected values for one control, read by the layout test and by the window lookup
// test. A null text or fontName switches that check off for the row, so in the Panel1 and Image1
// rows, which have no fontName, the bold and charset values are never compared.
struct ControlRow {
    const char* name;
    // A function and not a pointer, because the table is built before any form exists. Each test
    // passes in its own form, and the common return type lets one table hold combo box, lists,
    // labels and buttons.
    std::function<TWinControl*(TForm1&)> control;
    const char* className;
    // Edges, not sizes: {8, 8, 153, 27} is 145 wide and 19 high. Image1's {6, 6, 84, 84} counts
    // from the corner of Panel1, not of the form.
    RECT bounds;  // left, top, right, bottom in the parent's client area
    // Null skips the check, while an empty string is compared like any other text.
    const char* text;
    const char* fontName;
    bool bold;
    BYTE charset;
    const char* hint;
};

// clang-format off
const ControlRow kControls[] = {
    {"DriveComboBox1", [](TForm1& f) -> TWinControl* { return f.DriveComboBox1; }, "ComboBox", {8, 8, 153, 27}, nullptr, "MS Sans Serif", false, ANSI_CHARSET, "Selezionare l'HD"},
    {"DirectoryListBox1", [](TForm1& f) -> TWinControl* { return f.DirectoryListBox1; }, "ListBox", {8, 29, 153, 110}, nullptr, "MS Sans Serif", false, ANSI_CHARSET, ""},
    {"FileListBox1", [](TForm1& f) -> TWinControl* { return f.FileListBox1; }, "ListBox", {8, 112, 153, 249}, nullptr, "MS Sans Serif", false, ANSI_CHARSET, "Selezionare un file"},
    {"Label5", [](TForm1& f) -> TWinControl* { return f.Label5; }, "Static", {190, 24, 276, 37}, "Nome del File :", "MS Sans Serif", true, DEFAULT_CHARSET, ""},
    {"lblDisplayName", [](TForm1& f) -> TWinControl* { return f.lblDisplayName; }, "Static", {280, 24, 297, 37}, "....", "MS Sans Serif", true, DEFAULT_CHARSET, ""},
    {"Label6", [](TForm1& f) -> TWinControl* { return f.Label6; }, "Static", {204, 44, 276, 57}, "Tipo di File :", "MS Sans Serif", true, DEFAULT_CHARSET, ""},
    {"lblTypeName", [](TForm1& f) -> TWinControl* { return f.lblTypeName; }, "Static", {280, 44, 297, 57}, "....", "MS Sans Serif", true, DEFAULT_CHARSET, ""},
    {"Label7", [](TForm1& f) -> TWinControl* { return f.Label7; }, "Static", {156, 64, 279, 77}, "Dimensione in Bytes :", "MS Sans Serif", true, DEFAULT_CHARSET, ""},
    {"lblSize", [](TForm1& f) -> TWinControl* { return f.lblSize; }, "Static", {280, 64, 297, 77}, "....", "MS Sans Serif", true, DEFAULT_CHARSET, ""},
    {"Label4", [](TForm1& f) -> TWinControl* { return f.Label4; }, "Static", {288, 96, 321, 109}, "Icona", "MS Sans Serif", true, DEFAULT_CHARSET, ""},
    {"Label1", [](TForm1& f) -> TWinControl* { return f.Label1; }, "Static", {168, 168, 250, 194}, "<--Selezionare     un file", "MS Sans Serif", true, DEFAULT_CHARSET, ""},
    {"Panel1", [](TForm1& f) -> TWinControl* { return f.Panel1; }, "TPanel", {264, 118, 354, 208}, "", nullptr, false, 0, ""},
    {"Image1", [](TForm1& f) -> TWinControl* { return f.Image1; }, "TImage", {6, 6, 84, 84}, "", nullptr, false, 0, "Icona catturata"},
    {"BitBtn1", [](TForm1& f) -> TWinControl* { return f.BitBtn1; }, "Button", {160, 216, 249, 241}, "&Salva Icona", "MS Sans Serif", false, ANSI_CHARSET, "Per salvare l'icona"},
    {"CloseBtn", [](TForm1& f) -> TWinControl* { return f.CloseBtn; }, "Button", {264, 216, 353, 241}, "&Chiudi", "MS Sans Serif", false, ANSI_CHARSET, "Chiude il programma"},
};
// clang-format on

class MainWindow : public MainWindowTest {
protected:
    void SetUp() override
    {
        // The file goes in before the window opens on the folder, because a later test expects the
        // file list to hold exactly this one name.
        folder_.AddFile("leggimi.txt");
        OpenWindow(folder_.Path());
    }

    // Passes a key message through the application's loop, as a real key press would go.
    void Key(UINT message, WPARAM key)
    {
        // The message is addressed to whichever window has the focus at this moment, so a test
        // sets the focus first and then sends the key. Sending straight to the control would pass
        // by the loop's own handling of Tab, Enter and Alt letters.
        MSG msg{GetFocus(), message, key, 0, 0, {}};
        application_->ProcessMessage(msg);
        PumpMessages();
    }

    // A member and not a local of SetUp, so that the folder is still there while the test body
    // runs.
    TempFolder folder_;
};

TEST_F(MainWindow, FrameIsFixedSizeCentredAndOwnedByTheApplication)
{
    HWND window = form_->Handle();
    EXPECT_EQ(WindowText(window), "      Zefirolo e cattura icona");
    // The client area is measured because the outer size varies with the frame the system draws. A
    // client rectangle starts at 0, 0, so right and bottom are its width and height.
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 369);
    EXPECT_EQ(client.bottom, 260);

    LONG style = GetWindowLongA(window, GWL_STYLE);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);

    RECT frame{};
    GetWindowRect(window, &frame);
    // Halving whole numbers drops a half: edges at 100 and 475 give 287, not 287.5. The tolerance
    // of one pixel absorbs this on either side. The centre is that of the whole primary screen,
    // taskbar included.
    EXPECT_NEAR((frame.left + frame.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
    EXPECT_NEAR((frame.top + frame.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);

    EXPECT_EQ(GetWindow(window, GW_OWNER), application_->Handle());
    EXPECT_EQ(WindowText(application_->Handle()), "Zefirolo");
    EXPECT_NE(reinterpret_cast<HICON>(SendMessageA(window, WM_GETICON, ICON_SMALL, 0)), nullptr);

    LOGFONTA font = FontOf(window);
    EXPECT_STREQ(font.lfFaceName, "Modern");
    // A negative height asks for the height of the characters without the internal leading. Eight
    // points at 96 dots per inch give 8 * 96 / 72 = 10.67, rounded to 11.
    EXPECT_EQ(font.lfHeight, -11);
    EXPECT_EQ(font.lfCharSet, OEM_CHARSET);
}

TEST_F(MainWindow, CanBeMinimisedButNotMaximised)
{
    HWND window = form_->Handle();
    // Asked as a system command, the way the window's own menu asks it. The pump afterwards lets
    // any queued messages run before the state is read.
    SendMessageA(window, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    PumpMessages();
    EXPECT_FALSE(IsZoomed(window));
    ShowWindow(window, SW_MINIMIZE);
    PumpMessages();
    EXPECT_TRUE(IsIconic(window));
}

TEST_F(MainWindow, EveryControlStandsWhereTheLayoutPutsIt)
{
    for (const ControlRow& row : kControls) {
        SCOPED_TRACE(row.name);
        TWinControl* control = row.control(*form_);
        ASSERT_NE(control, nullptr);
        HWND window = control->Handle();
        EXPECT_STRCASEEQ(ClassName(window).c_str(), row.className);
        RECT rect = RectInParent(window);
        EXPECT_EQ(rect.left, row.bounds.left);
        EXPECT_EQ(rect.top, row.bounds.top);
        EXPECT_EQ(rect.right, row.bounds.right);
        EXPECT_EQ(rect.bottom, row.bounds.bottom);
        if (row.text) {
            EXPECT_EQ(WindowText(window), row.text);
        }
        if (row.fontName) {
            LOGFONTA font = FontOf(window);
            EXPECT_STREQ(font.lfFaceName, row.fontName);
            EXPECT_EQ(font.lfHeight, -11);
            EXPECT_EQ(font.lfWeight, row.bold ? FW_BOLD : FW_NORMAL);
            EXPECT_EQ(font.lfCharSet, row.charset);
        }
        EXPECT_EQ(Narrow(control->Hint), row.hint);
    }
    EXPECT_EQ(GetParent(form_->Image1->Handle()), form_->Panel1->Handle());
}

TEST_F(MainWindow, EachControlIsFoundFromItsWindowAndNoOtherWindowIs)
{
    for (const ControlRow& row : kControls) {
        TWinControl* control = row.control(*form_);
        EXPECT_EQ(TWinControl::FromHandle(control->Handle()), control) << row.name;
    }
    EXPECT_EQ(TWinControl::FromHandle(form_->Handle()), form_);
    EXPECT_EQ(TWinControl::FromHandle(nullptr), nullptr);

    // A window that is not a control, though its user data happens to hold a control's address.
    HWND foreign = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10, form_->Handle(), nullptr,
                                   GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(foreign, nullptr);
    SetWindowLongPtrA(foreign, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form_->Label5));
    EXPECT_EQ(TWinControl::FromHandle(foreign), nullptr);
    DestroyWindow(foreign);
    // The drive selector's drop-down list belongs to the standard control, not to the program.
    COMBOBOXINFO combo{};
    combo.cbSize = sizeof combo;
    ASSERT_TRUE(GetComboBoxInfo(form_->DriveComboBox1->Handle(), &combo));
    EXPECT_EQ(TWinControl::FromHandle(combo.hwndList), nullptr);

    // A control whose window is gone is found no more, and knows it has no window.
    TLabel* label = form_->Create<TLabel>(form_, TLabel::Layout{0, 0, 10, L"breve"}, FontDescription{L"MS Sans Serif"});
    HWND window = label->Handle();
    ASSERT_EQ(TWinControl::FromHandle(window), label);
    DestroyWindow(window);
    EXPECT_EQ(TWinControl::FromHandle(window), nullptr);
    EXPECT_EQ(label->Handle(), nullptr);
}

TEST_F(MainWindow, ValueLabelsGrowAndShrinkWithTheirText)
{
    TLabel& label = *form_->lblDisplayName;
    RECT shortRect = RectInParent(label.Handle());
    label.SetCaption(L"un nome di file piuttosto lungo.txt");
    RECT longRect = RectInParent(label.Handle());
    EXPECT_EQ(longRect.left, 280);
    EXPECT_GT(longRect.right - longRect.left, 3 * (shortRect.right - shortRect.left));
    EXPECT_EQ(longRect.bottom - longRect.top, 13);
    label.SetCaption(L"....");
    EXPECT_EQ(RectInParent(label.Handle()).right, shortRect.right);
}

TEST_F(MainWindow, ALabelChangesSizeOnlyWhenItsTextNeedsIt)
{
    TLabel& label = *form_->lblSize;
    label.SetCaption(L"10");
    struct Change {
        const char* caption;
        int moves;
    };
    const Change changes[] = {{"20", 0}, {"20", 0}, {"200", 1}, {"300", 0}, {"30", 1}};
    for (const Change& change : changes) {
        SCOPED_TRACE(change.caption);
        SentMessageCounter moves(WM_WINDOWPOSCHANGED, label.Handle());  // sent for every change of place or size
        label.SetCaption(testing_support::Wide(change.caption));
        EXPECT_EQ(WindowText(label.Handle()), change.caption);
        EXPECT_EQ(moves.Seen(), change.moves);
    }
}

TEST_F(MainWindow, WrappedLabelBreaksIntoTwoLines)
{
    // Two lines of 13 pixels inside the label's fixed width.
    RECT rect = RectInParent(form_->Label1->Handle());
    EXPECT_EQ(rect.right - rect.left, 82);
    EXPECT_EQ(rect.bottom - rect.top, 26);
}

TEST_F(MainWindow, ListsKeepTheirOwnHeightsAndStyles)
{
    // Both lists use the same font at the same height, so the difference between 13 and 16 cannot
    // come from the font and has to be set for each list.
    EXPECT_EQ(SendMessageA(form_->FileListBox1->Handle(), LB_GETITEMHEIGHT, 0, 0), 13);
    EXPECT_EQ(SendMessageA(form_->DirectoryListBox1->Handle(), LB_GETITEMHEIGHT, 0, 0), 16);
    LONG fileListStyle = GetWindowLongA(form_->FileListBox1->Handle(), GWL_STYLE);
    EXPECT_FALSE(fileListStyle & WS_HSCROLL);
    EXPECT_FALSE(fileListStyle & LBS_MULTIPLESEL);
    EXPECT_FALSE(fileListStyle & LBS_EXTENDEDSEL);
}

TEST_F(MainWindow, NeitherButtonIsTheDefaultOneThatEnterPressesFromElsewhere)
{
    // Asked as the dialog keys ask it: no default button.
    EXPECT_EQ(HIWORD(SendMessageA(form_->Handle(), DM_GETDEFID, 0, 0)), 0) << "a default button is named";
    int presses = 0;
    // The real handlers are replaced, so a press is counted instead of saving or closing. The
    // lambdas refer to a local, so they are valid only while this test body runs.
    form_->BitBtn1->OnClick = [&](TComponent*) { ++presses; };
    form_->CloseBtn->OnClick = [&](TComponent*) { ++presses; };
    for (TWinControl* control :
         std::initializer_list<TWinControl*>{form_->DriveComboBox1, form_->DirectoryListBox1, form_->FileListBox1}) {
        SCOPED_TRACE(ClassName(control->Handle()));
        // Cleared for each control, so that one failure is not reported again for the next.
        presses = 0;
        SetFocus(control->Handle());
        Key(WM_KEYDOWN, VK_RETURN);
        EXPECT_EQ(presses, 0) << "Enter pressed a button";
    }
    EXPECT_TRUE(IsWindowVisible(form_->Handle()));
}

TEST_F(MainWindow, FocusStartsInTheFolderListAndTabFollowsTheTabOrder)
{
    EXPECT_EQ(GetFocus(), form_->DirectoryListBox1->Handle());
    // The five stops end where the focus began, which also shows that Tab wraps round. The order
    // is not that of the screen: CloseBtn comes before BitBtn1, though it stands to its right.
    const HWND order[] = {form_->DriveComboBox1->Handle(), form_->FileListBox1->Handle(), form_->CloseBtn->Handle(),
                          form_->BitBtn1->Handle(), form_->DirectoryListBox1->Handle()};
    for (HWND expected : order) {
        Key(WM_KEYDOWN, VK_TAB);
        EXPECT_EQ(GetFocus(), expected) << ClassName(GetFocus()) << " " << WindowText(GetFocus());
    }
}

TEST_F(MainWindow, AltLettersPressTheButtonsAndEscapeDoesNothing)
{
    int saves = 0;
    int closes = 0;
    form_->BitBtn1->OnClick = [&](TComponent*) { ++saves; };
    form_->CloseBtn->OnClick = [&](TComponent*) { ++closes; };

    // An Alt letter arrives as WM_SYSCHAR and is matched with the letter after the ampersand in
    // "&Salva Icona" and "&Chiudi". One is sent in lower case and one in upper, as case must not
    // matter.
    Key(WM_SYSCHAR, 's');
    EXPECT_EQ(saves, 1);
    Key(WM_SYSCHAR, 'C');
    EXPECT_EQ(closes, 1);

    Key(WM_KEYDOWN, VK_ESCAPE);
    Key(WM_KEYDOWN, VK_RETURN);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(IsWindowVisible(form_->Handle()));
    EXPECT_FALSE(application_->Terminated());
}

TEST_F(MainWindow, ControlsAreReadableFromOutsideAsRealWindows)
{
    // What a screen reader gets: the window texts of the labels and buttons, the list items.
    EXPECT_EQ(WindowText(form_->Label7->Handle()), "Dimensione in Bytes :");
    // The ampersand is part of the window text. Only the drawing turns it into an underline.
    EXPECT_EQ(WindowText(form_->BitBtn1->Handle()), "&Salva Icona");
    EXPECT_EQ(ListBoxTexts(form_->FileListBox1->Handle()), std::vector<std::string>{"leggimi.txt"});
}

// A value label whose text changes, as selecting a file changes it: the label is drawn whole at its
// new width, and nothing of a longer text it had stays beside it.
struct LabelChange {
    const char* name;
    const char* from;  // the files selected, one after the other
    const char* to;
    // The direction the label must change in. The test asserts it and then picks its checks by it.
    bool shrinks;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of LabelChange.
// Without it, a failure would show the row as raw bytes.
void PrintTo(const LabelChange& row, std::ostream* out)
{
    *out << row.from << " to " << row.to;
}

// Opens no window in its setup, because the files of the row must be in the folder first.
class ValueLabelRepaint : public MainWindowTest, public ::testing::WithParamInterface<LabelChange> {};

TEST_P(ValueLabelRepaint, ShowsItsNewTextWholeAndNothingOfTheOldBeside)
{
    const LabelChange& row = GetParam();
    TempFolder folder;
    folder.AddFile(row.from);
    folder.AddFile(row.to);
    OpenWindow(folder.Path());
    TLabel& label = *form_->lblDisplayName;
    SelectFile(*form_, row.from);
    const RECT before = RectInParent(label.Handle());
    // Called for its effect, and the pixels are dropped. If the old text were never drawn, nothing
    // of it could be left behind and the shrinking case would prove nothing.
    OnScreen(form_->Handle(), before);  // the old text drawn
    SelectFile(*form_, row.to);
    ASSERT_EQ(WindowText(label.Handle()), row.to);
    const RECT after = RectInParent(label.Handle());
    RECT client{};
    GetClientRect(form_->Handle(), &client);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);

    // The text shows up to the label's right end (or the window's, where it runs past it).
    const LONG right = std::min(after.right, client.right);
    if (row.shrinks) {
        ASSERT_LT(after.right, before.right);
    } else {
        // More than 30 pixels of growth puts the whole last strip beyond the old label. With the
        // old end at 310 and the new one at 345, the strip starts at 315, so ink in it can only
        // come from the new drawing.
        ASSERT_GT(after.right, before.right + 30);
        ASSERT_LE(after.right, client.right);  // all of it on the window
    }
    // The strip is the last 30 pixels, or the whole label if that is narrower: a label from 280 to
    // 300 starts its strip at 280, not at 270.
    const LONG end = std::max(after.left, right - 30);
    ASSERT_LT(end, right);
    const RECT lastPart{end, after.top, right, after.bottom};
    const RECT inkAtEnd = InkArea(OnScreen(form_->Handle(), lastPart), face);
    // Left less than right means that some ink was found. The check for leftovers at the end
    // expects the opposite.
    EXPECT_LT(inkAtEnd.left, inkAtEnd.right) << "the label's last part shows no text";
    const Pixels shown = OnScreen(form_->Handle(), after);
    // Any pixel that differs from the face colour counts as text. Asking for more than 20 keeps a
    // few stray pixels from passing as a drawn name.
    EXPECT_GT(std::count_if(shown.colours.begin(), shown.colours.end(), [&](COLORREF c) { return c != face; }), 20);

    // Where the old text stood beyond the new one: the plain face colour.
    if (row.shrinks) {
        // The strip between the new end and the old one, cut at the window's edge: with ends at
        // 320 and 460 in a client area 369 wide, it runs from 320 to 369.
        const RECT left{after.right, before.top, std::min(before.right, client.right), before.bottom};
        const RECT ink = InkArea(OnScreen(form_->Handle(), left), face);
        EXPECT_GE(ink.left, ink.right) << "the old text is still shown where the label was";
    }
}

// The growing name must gain over 30 pixels yet still fit in the 89 between the label's left edge
// at 280 and the client edge at 369. Replacement names have to keep within both limits.
const LabelChange kLabelChanges[] = {
    {"Grows", "a.txt", "bbb-lungo.txt", false},
    // The long text runs past the window's edge.
    {"Shrinks", "un nome di file piuttosto lungo.txt", "corto.txt", true},
};

INSTANTIATE_TEST_SUITE_P(Changes, ValueLabelRepaint, ::testing::ValuesIn(kLabelChanges),
                         [](const ::testing::TestParamInfo<LabelChange>& row) { return std::string(row.param.name); });

struct CloseWay {
    const char* name;
    // Runs before the message loop does, so it may act at once or only post a message for the loop
    // to find.
    std::function<void(TForm1&)> close;
};

class Closing : public MainWindowTest, public ::testing::WithParamInterface<CloseWay> {};

TEST_P(Closing, EndsTheMessageLoop)
{
    OpenWindow();
    GetParam().close(*form_);
    // Messages posted before this call wait in the queue until the loop takes them. A test that
    // hangs here means that the way under test did not close the window.
    application_->Run();  // returns once the main window has closed
    EXPECT_TRUE(application_->Terminated());
    EXPECT_FALSE(IsWindowVisible(form_->Handle()));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Closing,
    ::testing::Values(
        CloseWay{"CloseButton", [](TForm1& f) { f.CloseBtnClick(nullptr); }},
        CloseWay{"CloseButtonPressed", [](TForm1& f) { SendMessageA(f.CloseBtn->Handle(), BM_CLICK, 0, 0); }},
        CloseWay{"SystemMenuClose", [](TForm1& f) { PostMessageA(f.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); }},
        CloseWay{"TitleBarClose", [](TForm1& f) { PostMessageA(f.Handle(), WM_CLOSE, 0, 0); }}),
    [](const ::testing::TestParamInfo<CloseWay>& way) { return std::string(way.param.name); });

}  // namespace

namespace {

// Whether the window or any of its controls has something left to paint.
bool LeftToPaint(HWND window)
{
    // Passing FALSE leaves the background unerased, so asking does not change what is still to be
    // painted.
    if (GetUpdateRect(window, nullptr, FALSE))
        return true;
    // Each child window has an update region of its own, which the parent's does not report. The
    // recursion is needed because Image1 lies inside Panel1, two levels below the form.
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (LeftToPaint(child))
            return true;
    return false;
}

}  // namespace

TEST(ShellAskedAhead, OnceTheNewWindowIsPaintedAndNotBefore)
{
    // The shell's first query of a run is its dearest: the window asks it ahead, on a thread of its own,
    // but only once it is up, so that neither its making nor its first painting waits for that.
    TApplication application;
    application.Initialize();
    TForm1* form = nullptr;
    application.CreateForm(form);
    Form1 = form;
    form->Show();
    EXPECT_FALSE(form->ShellAskedAhead()) << "asked while the window was being made";

    bool paintedWhenAsked = false;
    const DWORD start = GetTickCount();
    while (!form->ShellAskedAhead() && GetTickCount() - start < 5000) {
        MSG message;
        if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
        paintedWhenAsked = !LeftToPaint(form->Handle());
    }
    EXPECT_TRUE(form->ShellAskedAhead()) << "not asked within 5 s of the window's showing";
    EXPECT_TRUE(paintedWhenAsked) << "asked while the window still had something to paint";
    // Asked, and answered of the folder the window shows: the shell's first answer has been paid for
    // before any click. The folder is on a drive of this machine, which is asked of by its own name.
    while (!form->ShellAnswerAhead() && GetTickCount() - start < 10000)
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    const std::wstring folder = form->FileListBox1->Directory();
    ASSERT_EQ(GetDriveTypeW(folder.substr(0, 3).c_str()), static_cast<UINT>(DRIVE_FIXED)) << Narrow(folder);
    EXPECT_EQ(form->ShellAnswerAhead(), std::optional<std::wstring>(folder.substr(folder.rfind(L'\\') + 1)))
        << "no answer of the shell about " << Narrow(folder) << " within 10 s of the window's showing";
    Form1 = nullptr;
}
