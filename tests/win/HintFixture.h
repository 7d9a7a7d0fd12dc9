// The real main window with its hint machinery, whose time the test moves by hand, and the pointer's
// moves passed through the application's loop as the system would pass them.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "MainWindow.h"
#include "vcl/HintController.h"
#include "vcl/HintTimers.h"
#include "vcl/HintWindow.h"

namespace hint_testing {

// Timers whose time stands still until the test moves it.
class ManualHintTimers : public HintTimers {
public:
    void Start(HintTimer timer, int milliseconds) override { due_[timer] = now_ + milliseconds; }
    void Stop(HintTimer timer) override { due_.erase(timer); }

    // Moves time forward, firing on the way each timer that falls due, the earliest first.
    void Advance(int milliseconds)
    {
        int target = now_ + milliseconds;
        for (;;) {
            auto next = std::min_element(due_.begin(), due_.end(),
                                         [](const auto& a, const auto& b) { return a.second < b.second; });
            if (next == due_.end() || next->second > target)
                break;
            now_ = next->second;
            HintTimer timer = next->first;
            due_.erase(next);
            if (OnFire)
                OnFire(timer);
        }
        now_ = target;
    }

private:
    int now_ = 0;
    std::map<HintTimer, int> due_;
};

class HintTest : public testing_support::MainWindowTest {
protected:
    void SetUp() override
    {
        folder_.AddFile("leggimi.txt");
        OpenWindow(folder_.Path(), [this](THintWindow&) {
            auto timers = std::make_unique<ManualHintTimers>();
            timers_ = timers.get();
            return timers;
        });
    }

    static POINT Centre(HWND window)
    {
        RECT client{};
        GetClientRect(window, &client);
        return {client.right / 2, client.bottom / 2};
    }

    // Passes a message through the application's loop.
    void Send(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        MSG msg{window, message, wParam, lParam, 0, {}};
        application_->ProcessMessage(msg);
    }

    // The pointer moves to `point` of `window`'s client area.
    void MoveTo(HWND window, POINT point) { Send(window, WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y)); }
    void MoveOnto(TWinControl* control) { MoveTo(control->Handle(), Centre(control->Handle())); }

    // The pointer rests on `control` for the hint pause of the window, 100 ms.
    void RestOn(TWinControl* control)
    {
        MoveOnto(control);
        timers_->Advance(100);
    }

    // The real pointer moves to `screenPoint`. Wine answers where the pointer is from its own record
    // for 100 ms after a move, then asks the display, which has been seen to report the place from
    // before for a while (under emulation most): the pointer stands there once the display says so too.
    static void PlacePointer(POINT screenPoint)
    {
        SetCursorPos(screenPoint.x, screenPoint.y);
        DWORD since = GetTickCount();
        bool placed = false;
        for (int tries = 0; tries < 300 && !placed; ++tries) {
            POINT cursor{};
            GetCursorPos(&cursor);
            if (cursor.x != screenPoint.x || cursor.y != screenPoint.y) {
                SetCursorPos(screenPoint.x, screenPoint.y);
                since = GetTickCount();
            } else {
                placed = GetTickCount() - since > 200;
            }
            Sleep(10);
        }
        ASSERT_TRUE(placed) << "the pointer did not stay at " << screenPoint.x << "," << screenPoint.y;
    }

    THintWindow& HintWindow()
    {
        for (int i = 0; i < application_->ComponentCount(); ++i)
            if (auto* window = dynamic_cast<THintWindow*>(application_->Components(i)))
                return *window;
        throw std::logic_error("the application has no hint window");
    }
    bool HintShown() { return HintWindow().Showing(); }
    // The text of the hint on the screen; empty when none shows.
    std::string ShownHint() { return HintShown() ? testing_support::WindowText(HintWindow().Handle()) : ""; }

    testing_support::TempFolder folder_;
    ManualHintTimers* timers_ = nullptr;  // owned by the hint machinery
};

}  // namespace hint_testing
