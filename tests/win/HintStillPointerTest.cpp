// Moves that are no moves: Windows sends a WM_MOUSEMOVE at the point where the pointer stands whenever a
// window under it is shown, hidden or moved, or a capture ends (the list's, after a click). The hint
// machinery takes only a move to another point for the pointer's own: after a click or a hide, the
// hint comes back only once the pointer really moves, and then after the full pause.
#include <functional>

#include "HintFixture.h"
#include "lists/FileListBox.h"

using namespace hint_testing;

namespace {

class HintStillPointer : public HintTest {
public:
    // What the rows below do.
    using HintTest::PlacePointer;
    using HintTest::Send;
    HWND List() { return form_->FileListBox1->Handle(); }
    ManualHintTimers& Timers() { return *timers_; }
    void Click(POINT at)
    {
        Send(List(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        Send(List(), WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    }

protected:
    // The pointer rests on the file list's first item until its hint shows; the point it rests at.
    POINT RestOnFirstFile()
    {
        MoveTo(form_->Handle(), {2, 2});  // off every control: no hint state left from the row before
        const POINT item{20, 6};
        MoveTo(List(), item);
        timers_->Advance(100);
        return item;
    }
};

// What happens while the list's hint shows, where the next move then is, and what shows after the pause.
struct Sequence {
    const char* name;
    std::function<void(HintStillPointer&, POINT)> event;
    POINT shift;        // of the next move, from the point of the last one
    const char* shown;  // the hint after the full pause; "" for none
};

const Sequence kSequences[] = {
    {"a click, then a move at the same point", [](HintStillPointer& t, POINT at) { t.Click(at); }, {0, 0}, ""},
    {"a key press hides the hint, then a move at the same point",
     [](HintStillPointer& t, POINT) { t.Send(t.List(), WM_KEYDOWN, VK_SHIFT, 0); },
     {0, 0},
     ""},
    {"the hint hides by itself, then a move at the same point",
     [](HintStillPointer& t, POINT) { t.Timers().Advance(2500); },
     {0, 0},
     ""},
    {"a click, then a one-pixel move",
     [](HintStillPointer& t, POINT at) { t.Click(at); },
     {1, 0},
     "Selezionare un file"},
    {"a key press hides the hint, then a one-pixel move",
     [](HintStillPointer& t, POINT) { t.Send(t.List(), WM_KEYDOWN, VK_SHIFT, 0); },
     {0, 1},
     "Selezionare un file"},
    // The pointer goes where the program sees no moves, and comes back to the very point.
    {"the pointer leaves the program's windows, then a move at the point it left",
     [](HintStillPointer& t, POINT) {
         t.PlacePointer({1, 1});
         t.Send(t.List(), WM_MOUSELEAVE);
     },
     {0, 0},
     "Selezionare un file"},
    // Spent: the same control shows its hint again only once the pointer has left it.
    {"the hint hides by itself, then a one-pixel move",
     [](HintStillPointer& t, POINT) { t.Timers().Advance(2500); },
     {1, 1},
     ""},
};

TEST_F(HintStillPointer, OnlyAMoveToAnotherPointBringsTheHintBackAfterTheFullPause)
{
    for (const Sequence& row : kSequences) {
        SCOPED_TRACE(row.name);
        const POINT rest = RestOnFirstFile();
        ASSERT_EQ(ShownHint(), "Selezionare un file");
        row.event(*this, rest);
        ASSERT_FALSE(HintShown());
        MoveTo(List(), {rest.x + row.shift.x, rest.y + row.shift.y});
        timers_->Advance(99);
        EXPECT_FALSE(HintShown());
        timers_->Advance(1);
        EXPECT_EQ(ShownHint(), row.shown);
        timers_->Advance(10000);
    }
}

}  // namespace
