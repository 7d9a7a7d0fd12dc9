// The hint window as the user sees it: a topmost window of its own class, owned by the application,
// that never takes the focus and lets clicks through; the hint's text up to the first "|", in 18-point
// bold Arial on aqua as the window's show-hint handler sets them for the very hint being shown, 2 pixels
// in, in a window 6 pixels larger than the text with a 1-pixel raised edge, wrapped only at the screen's
// width and kept inside the desktop.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "HintFixture.h"
#include "Pixels.h"
#include "vcl/BitBtn.h"
#include "vcl/HintPlacement.h"

using namespace hint_testing;
using testing_support::PumpUntil;
using testing_support::WindowText;

namespace {

constexpr COLORREF kAqua = 0x00FFFF00;

// The size DrawText gives `text` in 18-point bold Arial when wrapped at `width`.
SIZE ArialBoldTextSize(const std::string& text, int width)
{
    UniqueFont font(CreateFontA(-24, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Arial"));
    ScopedWindowDc dc(nullptr);
    ScopedSelectObject selected(dc.get(), font.get());
    RECT rect{0, 0, width, 0};
    DrawTextA(dc.get(), text.c_str(), -1, &rect, DT_CALCRECT | DT_LEFT | DT_NOPREFIX | DT_WORDBREAK);
    return {rect.right, rect.bottom};
}

int LineHeight()
{
    return ArialBoldTextSize("Ag", 1000).cy;
}

SIZE WindowSize(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

// Real mouse input at `point` of the screen, as the system's mouse driver gives it.
void MouseInput(DWORD buttonFlags, POINT point)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = (point.x * 65536 + GetSystemMetrics(SM_CXSCREEN) - 1) / GetSystemMetrics(SM_CXSCREEN);
    input.mi.dy = (point.y * 65536 + GetSystemMetrics(SM_CYSCREEN) - 1) / GetSystemMetrics(SM_CYSCREEN);
    input.mi.dwFlags = buttonFlags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &input, sizeof input);
}

class HintWindowLook : public HintTest {
protected:
    HWND Hint() { return HintWindow().Handle(); }

    // Shows `text` as the Save button's hint, through the window's own show-hint handler.
    void ShowSaveButtonHint(const std::string& text)
    {
        form_->BitBtn1->Hint = testing_support::Wide(text);
        RestOn(form_->BitBtn1);
        ASSERT_TRUE(HintShown());
    }

    std::vector<COLORREF> Pixels(int x0, int y0, int x1, int y1)
    {
        return testing_support::OnScreen(Hint(), {x0, y0, x1, y1}).colours;
    }
};

TEST_F(HintWindowLook, IsATopmostPopupOfItsOwnClassMadeByTheApplicationBeforeTheMainWindow)
{
    ASSERT_GE(application_->ComponentCount(), 2);
    EXPECT_EQ(application_->Components(0), &HintWindow());
    EXPECT_EQ(testing_support::ClassName(Hint()), "THintWindow");
    EXPECT_EQ(GetWindow(Hint(), GW_OWNER), application_->Handle());
    LONG style = GetWindowLongA(Hint(), GWL_STYLE);
    LONG exStyle = GetWindowLongA(Hint(), GWL_EXSTYLE);
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_FALSE(style & WS_CHILD);
    EXPECT_TRUE(exStyle & WS_EX_TOPMOST);
    EXPECT_TRUE(exStyle & WS_EX_NOACTIVATE);
    EXPECT_TRUE(exStyle & WS_EX_TOOLWINDOW);  // no taskbar entry
    EXPECT_FALSE(HintShown());
}

TEST_F(HintWindowLook, TheHintShownIsMeasuredAndDrawnInArial18BoldOnAqua)
{
    ShowSaveButtonHint("Per salvare l'icona");
    LOGFONTA font{};
    GetObjectA(HintWindow().CanvasFont().Handle(), sizeof font, &font);
    EXPECT_STREQ(font.lfFaceName, "Arial");
    EXPECT_EQ(font.lfHeight, -24);
    EXPECT_EQ(font.lfWeight, FW_BOLD);
    EXPECT_EQ(HintWindow().Color, kAqua);

    // The first showing of all already has the handler's font: the window fits that text.
    SIZE text = ArialBoldTextSize("Per salvare l'icona", GetSystemMetrics(SM_CXSCREEN));
    SIZE window = WindowSize(Hint());
    EXPECT_EQ(window.cx, text.cx + 6);
    EXPECT_EQ(window.cy, text.cy + 6);

    // Inside the edge: the aqua background, and the text in the system's tooltip text colour.
    std::vector<COLORREF> inside = Pixels(1, 1, window.cx - 1, window.cy - 1);
    EXPECT_EQ(inside.front(), kAqua);
    EXPECT_EQ(inside.back(), kAqua);
    EXPECT_GT(std::count(inside.begin(), inside.end(), GetSysColor(COLOR_INFOTEXT)), 50);
}

TEST_F(HintWindowLook, Has1PixelRaisedEdgeAndTheText2PixelsIn)
{
    ShowSaveButtonHint("Per salvare l'icona");
    SIZE size = WindowSize(Hint());
    std::vector<COLORREF> top = Pixels(0, 0, size.cx - 1, 1);
    std::vector<COLORREF> bottom = Pixels(1, size.cy - 1, size.cx, size.cy);
    for (COLORREF pixel : top)
        ASSERT_EQ(pixel, GetSysColor(COLOR_3DLIGHT));
    for (COLORREF pixel : bottom)
        ASSERT_EQ(pixel, GetSysColor(COLOR_3DDKSHADOW));
    // The second row and column hold no ink, the third ones some: the text begins 2 pixels in.
    std::vector<COLORREF> row1 = Pixels(1, 1, size.cx - 1, 2);
    std::vector<COLORREF> column1 = Pixels(1, 1, 2, size.cy - 1);
    EXPECT_EQ(std::count(row1.begin(), row1.end(), kAqua), static_cast<long>(row1.size()));
    EXPECT_EQ(std::count(column1.begin(), column1.end(), kAqua), static_cast<long>(column1.size()));
    std::vector<COLORREF> fromColumn2 = Pixels(2, 2, 12, size.cy - 4);
    EXPECT_GT(std::count(fromColumn2.begin(), fromColumn2.end(), GetSysColor(COLOR_INFOTEXT)), 0);
}

TEST_F(HintWindowLook, ShowsTheHintUpToTheFirstBar)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Salva|Scrive l'icona in un file", "Salva"},
        {"Uno|Due|Tre", "Uno"},
        {"Senza barra", "Senza barra"},
    };
    for (const auto& [hint, shown] : cases) {
        SCOPED_TRACE(hint);
        MoveTo(form_->Handle(), {2, 2});
        ShowSaveButtonHint(hint);
        EXPECT_EQ(ShownHint(), shown);
    }
    // Nothing before the bar: nothing to show.
    MoveTo(form_->Handle(), {2, 2});
    form_->BitBtn1->Hint = L"|solo la parte lunga";
    RestOn(form_->BitBtn1);
    EXPECT_FALSE(HintShown());
}

TEST_F(HintWindowLook, TheShowHintEventGetsTheFilledRecordAndItsChangesCount)
{
    THintInfo seen;
    application_->OnShowHint = [&](std::wstring& text, bool& canShow, THintInfo& info) {
        seen = info;
        form_->ApplicationShowHint(text, canShow, info);
        text = L"Altro testo";
    };
    HWND button = form_->BitBtn1->Handle();
    POINT pointer{30, 9};
    MoveTo(button, pointer);
    timers_->Advance(100);

    EXPECT_EQ(seen.HintControl, form_->BitBtn1);
    EXPECT_STREQ(seen.HintWindowClass, L"THintWindow");
    EXPECT_EQ(seen.HintStr, L"Per salvare l'icona");
    EXPECT_EQ(seen.HintColor, GetSysColor(COLOR_INFOBK));
    EXPECT_EQ(seen.HintMaxWidth, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(seen.HideTimeout, 2500);
    EXPECT_EQ(seen.CursorPos.x, pointer.x);
    EXPECT_EQ(seen.CursorPos.y, pointer.y);
    RECT client{};
    GetClientRect(button, &client);
    EXPECT_TRUE(EqualRect(&seen.CursorRect, &client));
    POINT screen = pointer;
    ClientToScreen(button, &screen);
    EXPECT_EQ(seen.HintPos.x, screen.x);
    EXPECT_GT(seen.HintPos.y, screen.y);  // below the pointer's image
    EXPECT_LE(seen.HintPos.y, screen.y + GetSystemMetrics(SM_CYCURSOR));

    // The text the event leaves is shown, at the record's place.
    EXPECT_EQ(ShownHint(), "Altro testo");
    RECT shown{};
    GetWindowRect(Hint(), &shown);
    EXPECT_EQ(shown.left, seen.HintPos.x);
    EXPECT_EQ(shown.top, seen.HintPos.y);
}

TEST_F(HintWindowLook, TheShowHintEventCanRefuseTheHint)
{
    int calls = 0;
    application_->OnShowHint = [&](std::wstring&, bool& canShow, THintInfo&) {
        ++calls;
        canShow = false;
    };
    RestOn(form_->BitBtn1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(HintShown());
    // Refused, it is not asked for again while the pointer stays.
    MoveTo(form_->BitBtn1->Handle(), {4, 4});
    timers_->Advance(10000);
    EXPECT_EQ(calls, 1);
}

TEST_F(HintWindowLook, WrapsOnlyAtTheScreensWidth)
{
    int screen = GetSystemMetrics(SM_CXSCREEN);
    // As many words as fit in 90% of the screen: one line. Twice as many: two lines.
    std::string narrower;
    while (ArialBoldTextSize(narrower + " parola", 100000).cx < screen * 9 / 10)
        narrower += narrower.empty() ? "parola" : " parola";
    std::string wider = narrower + " " + narrower;
    ASSERT_GT(ArialBoldTextSize(wider, 100000).cx, screen);

    ShowSaveButtonHint(narrower);
    SIZE oneLine = WindowSize(Hint());
    EXPECT_EQ(oneLine.cx, ArialBoldTextSize(narrower, 100000).cx + 6);
    EXPECT_EQ(oneLine.cy, LineHeight() + 6);

    // The first line of the wider text holds at least the words of the narrower one.
    MoveTo(form_->Handle(), {2, 2});
    ShowSaveButtonHint(wider);
    SIZE twoLines = WindowSize(Hint());
    EXPECT_EQ(twoLines.cy, 2 * LineHeight() + 6);
    EXPECT_GE(twoLines.cx, oneLine.cx);
    EXPECT_LE(twoLines.cx, screen + 6);
}

TEST_F(HintWindowLook, StaysInsideTheDesktop)
{
    RECT desktop{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN), 0, 0};
    desktop.right = desktop.left + GetSystemMetrics(SM_CXVIRTUALSCREEN);
    desktop.bottom = desktop.top + GetSystemMetrics(SM_CYVIRTUALSCREEN);
    struct Case {
        const char* name;
        RECT asked;
        RECT shown;
    };
    // clang-format off
    const Case cases[] = {
        {"inside", {100, 100, 200, 130}, {100, 100, 200, 130}},
        {"past the right edge", {desktop.right - 50, 100, desktop.right + 50, 130},
         {desktop.right - 100, 100, desktop.right, 130}},
        {"past the bottom", {100, desktop.bottom - 10, 200, desktop.bottom + 20},
         {100, desktop.bottom - 30, 200, desktop.bottom}},
        {"before the top-left corner", {desktop.left - 30, desktop.top - 5, desktop.left + 70, desktop.top + 25},
         {desktop.left, desktop.top, desktop.left + 100, desktop.top + 30}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HintWindow().ActivateHint(c.asked, L"Suggerimento");
        RECT shown{};
        GetWindowRect(Hint(), &shown);
        EXPECT_TRUE(EqualRect(&shown, &c.shown))
            << shown.left << "," << shown.top << "," << shown.right << "," << shown.bottom;
    }
}

TEST_F(HintWindowLook, NeverTakesTheFocusAndPassesClicksOnToWhatLiesBelow)
{
    int clicks = 0;
    form_->BitBtn1->OnClick = [&](TComponent*) { ++clicks; };
    RECT button{};
    GetWindowRect(form_->BitBtn1->Handle(), &button);
    POINT centre{(button.left + button.right) / 2, (button.top + button.bottom) / 2};

    // The physical button pressed on the hint; only the primary one presses the Save button below.
    // (Under Wine a swap of the buttons changes SM_SWAPBUTTON but not how input is mapped, so the
    // buttons are tried as made only.)
    struct Case {
        const char* name;
        DWORD down, up;
        bool primary;
    };
    const Case cases[] = {
        {"left button", MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, true},
        {"right button", MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, false},
        {"left button again", MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, true},
    };
    for (int index = 0; index < 3; ++index) {
        const Case& c = cases[index];
        SCOPED_TRACE(c.name);
        clicks = 0;
        HWND focus = GetFocus();
        HWND active = GetActiveWindow();
        // Each case a little further right: clicks of two cases never make a double click.
        POINT middle{centre.x - 12 + 8 * index, centre.y};
        // The hint covers the middle of the Save button.
        HintWindow().ActivateHint({middle.x - 30, middle.y - 10, middle.x + 30, middle.y + 10}, L"Sopra");
        ASSERT_TRUE(HintShown());
        EXPECT_EQ(GetFocus(), focus);
        EXPECT_EQ(GetActiveWindow(), active);

        // A real click at that place, the release a moment after the press.
        MouseInput(c.down, middle);
        EXPECT_TRUE(PumpUntil([&] { return !HintShown(); }));
        MouseInput(c.up, middle);
        if (!c.primary) {
            // Then a primary click on the button itself, with no hint over it: input keeps its order,
            // so once that one has counted, whatever the click on the hint did has counted too.
            MouseInput(MOUSEEVENTF_LEFTDOWN, middle);
            MouseInput(MOUSEEVENTF_LEFTUP, middle);
        }
        EXPECT_TRUE(PumpUntil([&] { return clicks >= 1; }));
        PumpUntil([&] { return GetCapture() == nullptr; });
        EXPECT_EQ(clicks, 1);
        // Pressed and released in that order: no window holds the pointer.
        EXPECT_EQ(GetCapture(), nullptr);
        EXPECT_FALSE(HintShown());
        EXPECT_EQ(GetActiveWindow(), active);
    }
}

TEST(HintClickRepeat, IsThePhysicalButtonOfThePressAsTheButtonsAreSet)
{
    // Under Wine the buttons' swap does not reach a program's input, so no click from outside can show
    // this: a left-handed user's primary click comes as the left button's messages and must be repeated
    // as the physical right button, which the system maps back to the primary one.
    struct Case {
        UINT down;
        bool swapped;
        DWORD press;
        DWORD release;
    };
    const Case cases[] = {
        {WM_LBUTTONDOWN, false, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP},
        {WM_LBUTTONDOWN, true, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP},
        {WM_RBUTTONDOWN, false, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP},
        {WM_RBUTTONDOWN, true, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP},
        {WM_MBUTTONDOWN, true, MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP},
        {WM_XBUTTONDOWN, true, MOUSEEVENTF_XDOWN, MOUSEEVENTF_XUP},
        {WM_MOUSEMOVE, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.down) + (c.swapped ? " swapped" : ""));
        EXPECT_EQ(PhysicalButtonFlags(c.down, c.swapped), std::make_pair(c.press, c.release));
    }
}

TEST(PointerImageDepth, IsTheDistanceFromTheHotSpotToBelowTheLowestVisibleRow)
{
    // A 32 x 32 monochrome cursor whose image covers rows 0 to 9, inverted pixels on row 12.
    struct Case {
        const char* name;
        int hotspotY;
        int lastOpaqueRow;
        int invertedRow;  // -1: none
        int depth;
    };
    const Case cases[] = {
        {"opaque rows only", 2, 9, -1, 8},
        {"hot spot at the top", 0, 9, -1, 10},
        {"an inverted row lower down", 2, 9, 12, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<BYTE> andMask(32 * 4, 0xFF), xorMask(32 * 4, 0x00);
        for (int row = 0; row <= c.lastOpaqueRow; ++row)
            for (int byte = 0; byte < 4; ++byte)
                andMask[static_cast<size_t>(row * 4 + byte)] = 0x00;
        if (c.invertedRow >= 0)
            xorMask[static_cast<size_t>(c.invertedRow * 4)] = 0x80;
        HCURSOR cursor = CreateCursor(GetModuleHandleA(nullptr), 0, c.hotspotY, 32, 32, andMask.data(), xorMask.data());
        ASSERT_NE(cursor, nullptr);
        EXPECT_EQ(PointerImageDepth(cursor), c.depth);
        DestroyCursor(cursor);
    }
}

}  // namespace
