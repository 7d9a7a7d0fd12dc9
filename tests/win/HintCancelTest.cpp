// What cancels a hint: a key press, a mouse click or wheel turn, a menu command, a pointer move over a
// window frame, a change of the active window, a place with no hint. Each hides the hint at once and
// ends the hint state, so that the next hint waits for the full 100 ms again. No hint shows while the
// program is not the active application.
#include <functional>

#include "HintFixture.h"
#include "lists/DirectoryListBox.h"
#include "lists/FileListBox.h"
#include "vcl/BitBtn.h"
#include "vcl/Label.h"
#include "vcl/Panel.h"

using namespace hint_testing;
using testing_support::PumpMessages;

namespace {

class HintCancel : public HintTest {
protected:
    // After a cancel the next control waits for the full pause, not the short one.
    void ExpectHintStateEnded()
    {
        EXPECT_FALSE(HintShown());
        MoveOnto(form_->CloseBtn);
        timers_->Advance(99);
        EXPECT_FALSE(HintShown());
        timers_->Advance(1);
        EXPECT_EQ(ShownHint(), "Chiude il programma");
    }

    // A top-level window of the test's own, which can take the activation from the main window.
    HWND MakeOtherWindow()
    {
        other_ = CreateWindowExA(0, "STATIC", "altra", WS_POPUP | WS_VISIBLE | WS_CAPTION, 10, 10, 120, 80, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
        return other_;
    }
    void TearDown() override
    {
        if (other_)
            DestroyWindow(other_);
        HintTest::TearDown();
    }

    HWND other_ = nullptr;
};

struct CancellingMessage {
    const char* name;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Sent to the main window where harmless: at an empty spot of its client area, or on nothing.
const CancellingMessage kCancellingMessages[] = {
    {"key press", WM_KEYDOWN, VK_SHIFT, 0},
    {"key press with Alt", WM_SYSKEYDOWN, VK_MENU, 0x20000000},
    {"left click", WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(360, 4)},
    {"left button release", WM_LBUTTONUP, 0, MAKELPARAM(360, 4)},
    {"right click", WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(360, 4)},
    {"middle click", WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(360, 4)},
    {"double click", WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(360, 4)},
    {"wheel turn", WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0},
    {"pointer over the frame", WM_NCMOUSEMOVE, HTCAPTION, 0},
    {"click outside the client area", WM_NCLBUTTONDOWN, HTNOWHERE, 0},
    {"menu command", WM_COMMAND, 0x4321, 0},
    {"system menu command", WM_SYSCOMMAND, SC_MAXIMIZE, 0},  // the fixed-size window ignores it
};

TEST_F(HintCancel, EachEventHidesAShownHintAndEndsTheHintState)
{
    for (const CancellingMessage& row : kCancellingMessages) {
        SCOPED_TRACE(row.name);
        RestOn(form_->BitBtn1);
        ASSERT_TRUE(HintShown());
        Send(form_->Handle(), row.message, row.wParam, row.lParam);
        ExpectHintStateEnded();
        MoveTo(form_->Handle(), {2, 2});
    }
}

TEST_F(HintCancel, EachEventStopsAHintStillAwaited)
{
    for (const CancellingMessage& row : kCancellingMessages) {
        SCOPED_TRACE(row.name);
        MoveOnto(form_->BitBtn1);
        timers_->Advance(50);
        Send(form_->Handle(), row.message, row.wParam, row.lParam);
        timers_->Advance(50);
        EXPECT_FALSE(HintShown());
        timers_->Advance(10000);
        EXPECT_FALSE(HintShown());
        MoveTo(form_->Handle(), {2, 2});  // the next row's move is then a move
    }
}

TEST_F(HintCancel, OtherMessagesLeaveTheHintAlone)
{
    RestOn(form_->BitBtn1);
    for (UINT message : {UINT(WM_KEYUP), UINT(WM_TIMER), UINT(WM_PAINT), UINT(WM_NULL)}) {
        Send(form_->Handle(), message, message == WM_KEYUP ? VK_SHIFT : 0, 0);
        EXPECT_TRUE(HintShown()) << "message " << message;
    }
}

TEST_F(HintCancel, MovingOntoAPlaceWithNoHintCancels)
{
    const std::pair<const char*, std::function<void()>> places[] = {
        {"the main window between the controls",
         [this] {
             MoveTo(form_->Handle(), {300, 150});
         }},
        {"a label",
         [this] {
             MoveTo(form_->Label1->Handle(), {3, 3});
         }},
        {"the folder list", [this] { MoveOnto(form_->DirectoryListBox1); }},
        {"the panel's bevel",
         [this] {
             MoveTo(form_->Panel1->Handle(), {1, 1});
         }},
        {"the hint itself",
         [this] {
             MoveTo(HintWindow().Handle(), {3, 3});
         }},
        {"out of the program's windows",
         [this] {
             // The pointer is elsewhere on the desktop when the control hears that it has been left.
             SetCursorPos(1, 1);
             Send(form_->BitBtn1->Handle(), WM_MOUSELEAVE);
         }},
    };
    for (const auto& [name, move] : places) {
        SCOPED_TRACE(name);
        RestOn(form_->BitBtn1);
        ASSERT_TRUE(HintShown());
        move();
        ExpectHintStateEnded();
        MoveTo(form_->Handle(), {2, 2});
    }
}

TEST_F(HintCancel, ALateOrStaleLeaveMessageCancelsNothing)
{
    // The pointer went from the Save button to the Close button; the Save button hears of it late.
    RestOn(form_->BitBtn1);
    MoveOnto(form_->CloseBtn);
    timers_->Advance(0);
    Send(form_->BitBtn1->Handle(), WM_MOUSELEAVE);
    EXPECT_EQ(ShownHint(), "Chiude il programma");

    // A leave message that comes while the pointer is back on the control.
    POINT centre = Centre(form_->CloseBtn->Handle());
    ClientToScreen(form_->CloseBtn->Handle(), &centre);
    PlacePointer(centre);
    Send(form_->CloseBtn->Handle(), WM_MOUSELEAVE);
    EXPECT_EQ(ShownHint(), "Chiude il programma");
}

TEST_F(HintCancel, TheSystemIsAskedToLookForTheLeaveEvery20Milliseconds)
{
    // Wine looks whether the pointer has left a tracked window only at the tracking's hover interval,
    // 400 ms unless asked: the hint would stay that long after the pointer has left the window.
    HWND list = form_->FileListBox1->Handle();
    POINT centre = Centre(list);
    ClientToScreen(list, &centre);
    TRACKMOUSEEVENT tracked{sizeof tracked, TME_QUERY, nullptr, 0};
    // The system tracks a window only while the real pointer is over it; under emulation a late
    // report of the pointer's earlier place has been seen to take it away again meanwhile.
    for (int attempt = 0; attempt < 3 && tracked.hwndTrack != list; ++attempt) {
        PlacePointer(centre);
        MoveTo(form_->Handle(), {2, 2});
        RestOn(form_->FileListBox1);
        ASSERT_TRUE(HintShown());
        tracked = {sizeof tracked, TME_QUERY, nullptr, 0};
        ASSERT_TRUE(TrackMouseEvent(&tracked));
    }
    EXPECT_EQ(tracked.hwndTrack, list);
    EXPECT_TRUE(tracked.dwFlags & TME_LEAVE);
    EXPECT_LE(tracked.dwHoverTime, 20u);
}

TEST_F(HintCancel, ActivatingAnotherWindowCancels)
{
    RestOn(form_->BitBtn1);
    ASSERT_TRUE(HintShown());
    SetForegroundWindow(MakeOtherWindow());
    PumpMessages();
    ASSERT_EQ(GetActiveWindow(), other_);
    EXPECT_FALSE(HintShown());

    // Back to the main window: the hint state has ended with the first change.
    SetForegroundWindow(form_->Handle());
    PumpMessages();
    ExpectHintStateEnded();
}

TEST_F(HintCancel, NoHintWhileTheProgramIsNotTheActiveApplication)
{
    // The desktop belongs to another process of the session.
    RestOn(form_->BitBtn1);
    ASSERT_TRUE(HintShown());
    ASSERT_TRUE(SetForegroundWindow(GetDesktopWindow()));
    PumpMessages();
    EXPECT_FALSE(HintShown());

    // The pointer moves on the button, each time to another point.
    MoveTo(form_->BitBtn1->Handle(), {10, 10});
    timers_->Advance(100);
    EXPECT_FALSE(HintShown());
    // Resting on: still none while another program is active.
    MoveTo(form_->BitBtn1->Handle(), {11, 10});
    timers_->Advance(100);
    EXPECT_FALSE(HintShown());

    SetForegroundWindow(form_->Handle());
    PumpMessages();
    MoveTo(form_->BitBtn1->Handle(), {12, 10});
    timers_->Advance(100);
    EXPECT_EQ(ShownHint(), "Per salvare l'icona");
}

}  // namespace
