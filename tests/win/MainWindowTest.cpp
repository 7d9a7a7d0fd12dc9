// The main window as the user meets it: its frame, every control's place, text, font and order, the
// keyboard, and the ways it closes.
#include <algorithm>
#include <functional>
#include <vector>

#include "MainWindow.h"
#include "lists/DirectoryListBox.h"
#include "lists/DriveComboBox.h"
#include "lists/FileListBox.h"
#include "platform/Handles.h"
#include "vcl/BitBtn.h"
#include "vcl/Image.h"
#include "vcl/Label.h"
#include "vcl/Panel.h"

using namespace testing_support;

namespace {

struct ControlRow {
    const char* name;
    std::function<TWinControl*(TForm1&)> control;
    const char* className;
    RECT bounds;     // left, top, right, bottom in the parent's client area
    const char* text;
    const char* fontName;
    bool bold;
    BYTE charset;
    const char* hint;
};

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

class MainWindow : public MainWindowTest {
protected:
    void SetUp() override
    {
        folder_.AddFile("leggimi.txt");
        OpenWindow(folder_.Path());
    }

    // Passes a key message through the application's loop, as a real key press would go.
    void Key(UINT message, WPARAM key)
    {
        MSG msg{GetFocus(), message, key, 0, 0, {}};
        application_->ProcessMessage(msg);
        PumpMessages();
    }

    TempFolder folder_;
};

TEST_F(MainWindow, FrameIsFixedSizeCentredAndOwnedByTheApplication)
{
    HWND window = form_->Handle();
    EXPECT_EQ(WindowText(window), "      Zefirolo e cattura icona");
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
    EXPECT_NEAR((frame.left + frame.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
    EXPECT_NEAR((frame.top + frame.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);

    EXPECT_EQ(GetWindow(window, GW_OWNER), application_->Handle());
    EXPECT_EQ(WindowText(application_->Handle()), "Zefirolo");
    EXPECT_EQ(reinterpret_cast<HICON>(SendMessageA(window, WM_GETICON, ICON_SMALL, 0)) != nullptr, true);

    LOGFONTA font = FontOf(window);
    EXPECT_STREQ(font.lfFaceName, "Modern");
    EXPECT_EQ(font.lfHeight, -11);
    EXPECT_EQ(font.lfCharSet, OEM_CHARSET);
}

TEST_F(MainWindow, CanBeMinimisedButNotMaximised)
{
    HWND window = form_->Handle();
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
            EXPECT_EQ(font.lfWeight >= FW_BOLD, row.bold);
            EXPECT_EQ(font.lfCharSet, row.charset);
        }
        EXPECT_EQ(control->Hint, row.hint);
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
    TLabel* label = form_->Create<TLabel>(form_, TLabel::Layout{0, 0, 10, "breve"}, FontDescription{"MS Sans Serif"});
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
    label.SetCaption("un nome di file piuttosto lungo.txt");
    RECT longRect = RectInParent(label.Handle());
    EXPECT_EQ(longRect.left, 280);
    EXPECT_GT(longRect.right - longRect.left, 3 * (shortRect.right - shortRect.left));
    EXPECT_EQ(longRect.bottom - longRect.top, 13);
    label.SetCaption("....");
    EXPECT_EQ(RectInParent(label.Handle()).right, shortRect.right);
}

// The window's client area as it shows on the screen, as 0x00RRGGBB values, row by row from the top.
std::vector<COLORREF> ShownClientArea(HWND window, int width, int height)
{
    BITMAPINFO format{};
    format.bmiHeader = {sizeof format.bmiHeader, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    UniqueBitmap bitmap(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    {
        ScopedSelectObject selected(dc.get(), bitmap.get());
        ScopedWindowDc screen(window);
        BitBlt(dc.get(), 0, 0, width, height, screen.get(), 0, 0, SRCCOPY);
        GdiFlush();
    }
    auto* pixels = static_cast<const DWORD*>(bits);
    return std::vector<COLORREF>(pixels, pixels + width * height);
}

TEST_F(MainWindow, ALabelThatShrinksLeavesNothingOfItsLongerTextBehind)
{
    TLabel& label = *form_->lblDisplayName;
    label.SetCaption("un nome di file piuttosto lungo.txt");
    UpdateWindow(form_->Handle());
    RECT wide = RectInParent(label.Handle());
    label.SetCaption("corto.txt");
    UpdateWindow(form_->Handle());
    RECT narrow = RectInParent(label.Handle());
    ASSERT_LT(narrow.right, wide.right);

    constexpr int kWidth = 369, kHeight = 260;  // the client area
    std::vector<COLORREF> shown = ShownClientArea(form_->Handle(), kWidth, kHeight);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF faceRgb = (GetRValue(face) << 16) | (GetGValue(face) << 8) | GetBValue(face);
    int textPixels = 0, leftOver = 0;
    for (int y = wide.top; y < wide.bottom; ++y)
        for (int x = wide.left; x < std::min<int>(wide.right, kWidth); ++x) {  // the long text runs past the edge
            bool ink = (shown[static_cast<size_t>(y * kWidth + x)] & 0xFFFFFF) != faceRgb;
            (x < narrow.right ? textPixels : leftOver) += ink;
        }
    EXPECT_GT(textPixels, 20);  // the short text shows
    EXPECT_EQ(leftOver, 0);     // and nothing of the long one beside it
}

TEST_F(MainWindow, ALabelChangesSizeOnlyWhenItsTextNeedsIt)
{
    TLabel& label = *form_->lblSize;
    label.SetCaption("10");
    struct Change {
        const char* caption;
        int moves;
    };
    const Change changes[] = {{"20", 0}, {"20", 0}, {"200", 1}, {"300", 0}, {"30", 1}};
    for (const Change& change : changes) {
        SCOPED_TRACE(change.caption);
        SentMessageCounter moves(WM_WINDOWPOSCHANGED, label.Handle());  // sent for every change of place or size
        label.SetCaption(change.caption);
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
    EXPECT_EQ(SendMessageA(form_->FileListBox1->Handle(), LB_GETITEMHEIGHT, 0, 0), 13);
    EXPECT_EQ(SendMessageA(form_->DirectoryListBox1->Handle(), LB_GETITEMHEIGHT, 0, 0), 16);
    LONG fileListStyle = GetWindowLongA(form_->FileListBox1->Handle(), GWL_STYLE);
    EXPECT_FALSE(fileListStyle & WS_HSCROLL);
    EXPECT_FALSE(fileListStyle & LBS_MULTIPLESEL);
    EXPECT_FALSE(fileListStyle & LBS_EXTENDEDSEL);
    for (TBitBtn* button : {form_->BitBtn1, form_->CloseBtn}) {
        LONG style = GetWindowLongA(button->Handle(), GWL_STYLE);
        EXPECT_NE(style & BS_TYPEMASK, static_cast<LONG>(BS_DEFPUSHBUTTON));
    }
}

TEST_F(MainWindow, FocusStartsInTheFolderListAndTabFollowsTheTabOrder)
{
    EXPECT_EQ(GetFocus(), form_->DirectoryListBox1->Handle());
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
    EXPECT_EQ(WindowText(form_->BitBtn1->Handle()), "&Salva Icona");
    HWND list = form_->FileListBox1->Handle();
    wchar_t item[64] = {};
    ASSERT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 1);
    SendMessageW(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(item));
    EXPECT_STREQ(item, L"leggimi.txt");
}

struct CloseWay {
    const char* name;
    std::function<void(TForm1&)> close;
};

class Closing : public MainWindowTest, public ::testing::WithParamInterface<CloseWay> {};

TEST_P(Closing, EndsTheMessageLoop)
{
    OpenWindow();
    GetParam().close(*form_);
    application_->Run();  // returns once the main window has closed
    EXPECT_TRUE(application_->Terminated());
    EXPECT_FALSE(IsWindowVisible(form_->Handle()));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Closing,
    ::testing::Values(CloseWay{"CloseButton", [](TForm1& f) { f.CloseBtnClick(nullptr); }},
                      CloseWay{"CloseButtonPressed", [](TForm1& f) { SendMessageA(f.CloseBtn->Handle(), BM_CLICK, 0, 0); }},
                      CloseWay{"SystemMenuClose", [](TForm1& f) { PostMessageA(f.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); }},
                      CloseWay{"TitleBarClose", [](TForm1& f) { PostMessageA(f.Handle(), WM_CLOSE, 0, 0); }}),
    [](const ::testing::TestParamInfo<CloseWay>& way) { return std::string(way.param.name); });

}  // namespace
