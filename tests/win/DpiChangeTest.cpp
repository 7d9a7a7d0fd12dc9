// The window moved to a monitor of another scale, as Windows tells it: asked for its size at the new
// DPI, then told of the change with the rectangle Windows suggests. Wine gives every monitor the one
// DPI of the session and never sends these messages, so the test sends them as Windows does.
#include <ostream>
#include <string>
#include <vector>

#include "FileSelection.h"
#include "MainWindow.h"
#include "icon/IcoFormat.h"
#include "main/CaptureFiles.h"
#include "platform/ShellIconAtSize.h"
#include "vcl/BitBtn.h"
#include "vcl/HintWindow.h"
#include "vcl/Image.h"

using namespace testing_support;

namespace {

// What one window of the layout is: its class, place in its parent, font and row heights.
struct WindowLayout {
    std::string className;
    RECT bounds;
    LONG fontHeight;
    std::vector<LRESULT> rowHeights;  // a list box's rows; a combo box's closed field and open rows

    bool operator==(const WindowLayout& other) const
    {
        return className == other.className && EqualRect(&bounds, &other.bounds) && fontHeight == other.fontHeight &&
               rowHeights == other.rowHeights;
    }
};

std::ostream& operator<<(std::ostream& out, const WindowLayout& window)
{
    out << window.className << " at " << window.bounds.left << "," << window.bounds.top << "-" << window.bounds.right
        << "," << window.bounds.bottom << " font " << window.fontHeight << " rows";
    for (LRESULT height : window.rowHeights)
        out << " " << height;
    return out;
}

struct FormLayout {
    SIZE client;
    std::vector<WindowLayout> windows;  // every window in the form, parents before what stands in them
};

void AddWindows(HWND parent, std::vector<WindowLayout>& windows)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        WindowLayout window{ClassName(child), RectInParent(child), FontOf(child).lfHeight, {}};
        if (window.className == "ListBox")
            window.rowHeights = {SendMessageA(child, LB_GETITEMHEIGHT, 0, 0)};
        else if (window.className == "ComboBox")
            window.rowHeights = {SendMessageA(child, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0),
                                 SendMessageA(child, CB_GETITEMHEIGHT, 0, 0)};
        windows.push_back(window);
        AddWindows(child, windows);
    }
}

FormLayout LayoutOf(HWND form)
{
    RECT client{};
    GetClientRect(form, &client);
    FormLayout layout{{client.right, client.bottom}, {}};
    AddWindows(form, layout.windows);
    return layout;
}

int Scale(int length, int dpi)
{
    return MulDiv(length, dpi, 96);
}

class DpiChange : public MainWindowTest {
protected:
    void SetUp() override
    {
        program_ = folder_ / "colori.exe";
        ASSERT_TRUE(CopyFileA(BesideThisTest("coloured_program.exe").c_str(), program_.c_str(), FALSE));
        OpenWindow(folder_.Path());
        ASSERT_EQ(form_->Dpi(), 96) << "the tests' own process is given 96 dpi";
    }

    HWND Form() const { return form_->Handle(); }
    TIcon& Captured() { return form_->Image1->Picture().Icon(); }

    TempFolder folder_;
    std::string program_;
};

}  // namespace

TEST_F(DpiChange, At144EveryLengthIsScaledAndBackAt96TheLayoutIsAsBefore)
{
    const FormLayout before = LayoutOf(Form());
    ASSERT_EQ(before.client.cx, 369);
    ASSERT_EQ(before.client.cy, 260);

    for (int dpi : {120, 144, 192}) {
        SCOPED_TRACE("at " + std::to_string(dpi) + " dpi");
        MoveToMonitorOfDpi(Form(), dpi);
        const FormLayout scaled = LayoutOf(Form());
        EXPECT_EQ(form_->Dpi(), dpi);
        EXPECT_EQ(scaled.client.cx, Scale(369, dpi));
        EXPECT_EQ(scaled.client.cy, Scale(260, dpi));
        ASSERT_EQ(scaled.windows.size(), before.windows.size());
        for (size_t i = 0; i < before.windows.size(); ++i) {
            const WindowLayout& design = before.windows[i];
            const WindowLayout& now = scaled.windows[i];
            SCOPED_TRACE(::testing::PrintToString(design));
            const RECT expected{Scale(design.bounds.left, dpi), Scale(design.bounds.top, dpi),
                                Scale(design.bounds.right, dpi), Scale(design.bounds.bottom, dpi)};
            // A label's size is its text's, in its scaled font; every other window is scaled edge by edge.
            EXPECT_EQ(now.bounds.left, expected.left);
            EXPECT_EQ(now.bounds.top, expected.top);
            if (design.className != "Static") {
                EXPECT_EQ(now.bounds.right, expected.right);
                EXPECT_EQ(now.bounds.bottom, expected.bottom);
            }
            EXPECT_EQ(now.fontHeight, Scale(design.fontHeight, dpi));
            ASSERT_EQ(now.rowHeights.size(), design.rowHeights.size());
            for (size_t row = 0; row < design.rowHeights.size(); ++row)
                EXPECT_GE(now.rowHeights[row], Scale(static_cast<int>(design.rowHeights[row]), dpi));
        }
        EXPECT_EQ(form_->BitBtn1->Glyph().Width(), Scale(16, dpi));
        EXPECT_EQ(form_->CloseBtn->Glyph().Width(), Scale(16, dpi));

        MoveToMonitorOfDpi(Form(), 96);
        const FormLayout after = LayoutOf(Form());
        EXPECT_EQ(after.client.cx, before.client.cx);
        EXPECT_EQ(after.client.cy, before.client.cy);
        EXPECT_EQ(after.windows, before.windows);
        EXPECT_EQ(form_->BitBtn1->Glyph().Width(), 16);
    }
}

TEST_F(DpiChange, ThePlaceholderIsDrawnAtTheLargeIconSizeOfEachDpiCentredAndSavedAsItsOwnImage)
{
    // Its one 32 x 32 image, grown to the large icon of each DPI, in the middle of the image frame (78
    // pixels at 96 dpi, edge by edge scaled: 97 at 120).
    const std::vector<std::uint8_t> stored = Captured().SaveBytes();
    ASSERT_EQ(stored.size(), 766u);
    for (int dpi : {120, 144, 192, 96}) {
        SCOPED_TRACE("at " + std::to_string(dpi) + " dpi");
        MoveToMonitorOfDpi(Form(), dpi);
        const int size = Scale(32, dpi);
        RECT frame{};
        GetClientRect(form_->Image1->Handle(), &frame);
        EXPECT_EQ(IconWidth(Captured().Handle()), size);
        const POINT place = form_->Image1->IconPlace();
        EXPECT_EQ(place.x, (frame.right - size) / 2);
        EXPECT_EQ(place.y, (frame.bottom - size) / 2);
        EXPECT_EQ(Captured().SaveBytes(), stored);
        // In the full-colour types, its own one 32 x 32 image, whatever size it is drawn at.
        const auto entries =
            ParseIcoFile(CaptureFileBytes(Captured(), CaptureSource{}, CaptureFileType::FullColourIcon));
        ASSERT_TRUE(entries.has_value());
        ASSERT_EQ(entries->size(), 1u);
        EXPECT_EQ(entries->front().width, 32);
        EXPECT_EQ(entries->front().bitCount, 32);
    }
}

TEST_F(DpiChange, TheCapturedIconIsKeptAndTheNextIsTheShellsIconAtTheNewDpi)
{
    SelectFile(*form_, "colori.exe");
    HICON capturedAt96 = Captured().Handle();
    ASSERT_NE(capturedAt96, nullptr);
    ASSERT_EQ(IconWidth(capturedAt96), 32);

    MoveToMonitorOfDpi(Form(), 144);
    EXPECT_EQ(Captured().Handle(), capturedAt96) << "the change of DPI keeps the icon the user captured";
    EXPECT_EQ(form_->Image1->IconPlace().x, (117 - 32) / 2);

    // The system's DPI is still 96 here, as for a second monitor on Windows: the shell's own large icon
    // is 32 x 32, and the window asks for its icon at 48.
    SelectFile(*form_, "colori.exe");
    HICON capturedAt144 = Captured().Handle();
    EXPECT_EQ(IconWidth(capturedAt144), 48);
    EXPECT_EQ(form_->Image1->IconPlace().x, (117 - 48) / 2);
    EXPECT_EQ(form_->Image1->IconPlace().y, (117 - 48) / 2);
    auto entries = ParseIcoFile(Captured().SaveBytes());
    ASSERT_TRUE(entries.has_value());
    ASSERT_EQ(entries->size(), 1u);
    EXPECT_EQ((*entries)[0].width, 48);
    EXPECT_EQ((*entries)[0].height, 48);

    MoveToMonitorOfDpi(Form(), 96);
    EXPECT_EQ(Captured().Handle(), capturedAt144);
    EXPECT_EQ(form_->Image1->IconPlace().x, (78 - 48) / 2);
}

TEST_F(DpiChange, TheHintIsEighteenPointsAtTheWindowsDpi)
{
    THintWindow* hintWindow = nullptr;
    for (int i = 0; i < application_->ComponentCount() && !hintWindow; ++i)
        hintWindow = dynamic_cast<THintWindow*>(application_->Components(i));
    ASSERT_NE(hintWindow, nullptr);
    // 18 points are 24 pixels at 96 dpi, 30 at 120, 36 at 144, 48 at 192.
    for (int dpi : {144, 120, 192, 96}) {
        SCOPED_TRACE("at " + std::to_string(dpi) + " dpi");
        MoveToMonitorOfDpi(Form(), dpi);
        std::wstring text = L"Per salvare l'icona";
        bool canShow = true;
        THintInfo info;
        form_->ApplicationShowHint(text, canShow, info);
        const FontDescription& font = hintWindow->CanvasFont().Description();
        EXPECT_EQ(font.name, L"Arial");
        EXPECT_EQ(font.height, -dpi / 4);
        EXPECT_TRUE(font.bold);
        EXPECT_EQ(info.HintColor, RGB(0, 255, 255));
    }
}
