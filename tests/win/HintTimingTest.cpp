// When the main window's hints show and hide: after the pointer has rested 100 ms on one of the five
// controls that carry a hint, at once on the next control while hints are on, for 2500 ms, and never
// on the folder list or the panel.
#include <functional>

#include "HintFixture.h"
#include "lists/DirectoryListBox.h"
#include "lists/DriveComboBox.h"
#include "lists/FileListBox.h"
#include "vcl/BitBtn.h"
#include "vcl/Image.h"
#include "vcl/Panel.h"

using namespace hint_testing;

namespace {

struct HintedControl {
    const char* name;
    std::function<TWinControl*(TForm1&)> control;
    const char* hint;
};

const HintedControl kHintedControls[] = {
    {"DriveComboBox1", [](TForm1& f) -> TWinControl* { return f.DriveComboBox1; }, "Selezionare l'HD"},
    {"FileListBox1", [](TForm1& f) -> TWinControl* { return f.FileListBox1; }, "Selezionare un file"},
    {"Image1", [](TForm1& f) -> TWinControl* { return f.Image1; }, "Icona catturata"},
    {"BitBtn1", [](TForm1& f) -> TWinControl* { return f.BitBtn1; }, "Per salvare l'icona"},
    {"CloseBtn", [](TForm1& f) -> TWinControl* { return f.CloseBtn; }, "Chiude il programma"},
};

using HintTiming = HintTest;

TEST_F(HintTiming, EachHintedControlShowsItsHintAfterResting100Milliseconds)
{
    for (const HintedControl& row : kHintedControls) {
        SCOPED_TRACE(row.name);
        MoveTo(form_->Handle(), {2, 2});  // off every control: no hint state left from the row before
        MoveOnto(row.control(*form_));
        timers_->Advance(99);
        EXPECT_FALSE(HintShown());
        timers_->Advance(1);
        EXPECT_EQ(ShownHint(), row.hint);
    }
}

TEST_F(HintTiming, TheFolderListAndThePanelShowNoHint)
{
    const std::pair<const char*, std::function<HWND()>> places[] = {
        {"DirectoryListBox1", [this] { return form_->DirectoryListBox1->Handle(); }},
        {"Panel1", [this] { return form_->Panel1->Handle(); }},
    };
    for (const auto& [name, window] : places) {
        SCOPED_TRACE(name);
        MoveTo(window(), {2, 2});  // on the panel: its bevel, outside the image
        timers_->Advance(100);
        EXPECT_FALSE(HintShown());
        EXPECT_EQ(application_->Hints().HintControl(), nullptr);
    }
}

TEST_F(HintTiming, EveryMoveBeforeThePauseEndsStartsItAgain)
{
    HWND button = form_->BitBtn1->Handle();
    MoveTo(button, {10, 10});
    timers_->Advance(60);
    MoveTo(button, {40, 12});
    timers_->Advance(60);
    EXPECT_FALSE(HintShown());  // 120 ms since the first move, 60 since the last
    timers_->Advance(39);
    EXPECT_FALSE(HintShown());
    timers_->Advance(1);
    ASSERT_TRUE(HintShown());

    // The hint stands at the place of the last move; moves on the shown hint's control leave it there.
    POINT last{40, 12};
    ClientToScreen(button, &last);
    RECT shown{};
    GetWindowRect(HintWindow().Handle(), &shown);
    EXPECT_EQ(shown.left, last.x);
    MoveTo(button, {60, 20});
    timers_->Advance(100);
    RECT after{};
    GetWindowRect(HintWindow().Handle(), &after);
    EXPECT_TRUE(EqualRect(&shown, &after));
}

TEST_F(HintTiming, WhileHintsAreOnTheNextControlShowsAtOnce)
{
    RestOn(form_->BitBtn1);
    ASSERT_EQ(ShownHint(), "Per salvare l'icona");
    for (const HintedControl& row : kHintedControls) {
        SCOPED_TRACE(row.name);
        if (row.control(*form_) == form_->BitBtn1)
            continue;
        MoveOnto(row.control(*form_));
        timers_->Advance(0);
        EXPECT_EQ(ShownHint(), row.hint);
    }
}

TEST_F(HintTiming, MovingOntoAControlThatTheShownHintCoversShowsItsHintAtOnce)
{
    // Resting on the file list above and left of the Save button drops the hint over the button.
    POINT rest{150, 185};
    MapWindowPoints(form_->Handle(), form_->FileListBox1->Handle(), &rest, 1);
    MoveTo(form_->FileListBox1->Handle(), rest);
    timers_->Advance(100);
    ASSERT_EQ(ShownHint(), "Selezionare un file");
    RECT hint{}, button{}, covered{};
    GetWindowRect(HintWindow().Handle(), &hint);
    GetWindowRect(form_->BitBtn1->Handle(), &button);
    ASSERT_TRUE(IntersectRect(&covered, &hint, &button)) << "the hint does not cover the button";

    // The pointer moves onto the covered part: the system reports the move to the hint window.
    POINT onButton{(covered.left + covered.right) / 2, (covered.top + covered.bottom) / 2};
    ScreenToClient(HintWindow().Handle(), &onButton);
    MoveTo(HintWindow().Handle(), onButton);
    timers_->Advance(0);
    EXPECT_EQ(ShownHint(), "Per salvare l'icona");
}

TEST_F(HintTiming, AHintStays2500MillisecondsAndThenNotAgainUntilThePointerLeavesItsControl)
{
    RestOn(form_->BitBtn1);
    timers_->Advance(2499);
    EXPECT_EQ(ShownHint(), "Per salvare l'icona");
    timers_->Advance(1);
    EXPECT_FALSE(HintShown());

    // Resting and moving on the same control brings nothing back.
    MoveTo(form_->BitBtn1->Handle(), {5, 5});
    timers_->Advance(100);
    EXPECT_FALSE(HintShown());
    timers_->Advance(5000);
    EXPECT_FALSE(HintShown());

    // Hints are still on: the next control shows at once, and so does the first one again.
    MoveOnto(form_->CloseBtn);
    timers_->Advance(0);
    EXPECT_EQ(ShownHint(), "Chiude il programma");
    MoveOnto(form_->BitBtn1);
    timers_->Advance(0);
    EXPECT_EQ(ShownHint(), "Per salvare l'icona");
}

TEST_F(HintTiming, AfterAPlaceWithNoHintTheFullPauseAppliesAgain)
{
    RestOn(form_->BitBtn1);
    timers_->Advance(2500);
    MoveTo(form_->Handle(), {2, 2});
    MoveOnto(form_->CloseBtn);
    timers_->Advance(99);
    EXPECT_FALSE(HintShown());
    timers_->Advance(1);
    EXPECT_EQ(ShownHint(), "Chiude il programma");
}

}  // namespace
