// When hints show and hide. The application passes every message of its loop here; a hint shows once
// the pointer has rested on a control with a hint for the hint pause (the short pause while hints are
// on), stays for the hide timeout, and goes at once on the events that cancel it.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>

#include "vcl/HintTimers.h"

class TApplication;
class THintWindow;
class TWinControl;
struct THintInfo;

class HintController {
public:
    // Reads the hint settings and the show-hint event from `application` at each use; its timers are
    // made by `makeTimers` for `window`.
    HintController(TApplication& application, THintWindow& window,
                   const HintTimersMaker& makeTimers = MakeWindowHintTimers);
    ~HintController();
    HintController(const HintController&) = delete;
    HintController& operator=(const HintController&) = delete;

    // Looks at a message before the loop dispatches it.
    void Observe(const MSG& message);
    // Hides the hint and ends the hint state: the next hint waits for the full hint pause. Also what a
    // change of the active window does: the program's windows report it, since WM_ACTIVATE is sent and
    // never passes through the loop.
    void Cancel();

    // The control whose hint is awaited or shown; nullptr: none.
    TWinControl* HintControl() const;

private:
    enum class Phase {
        Idle,     // no hint awaited: the pointer has not rested yet, or the program was not active
        Waiting,  // the show timer runs
        Showing,
        Spent,  // the hint has hidden itself or was refused: none until the pointer leaves the control
    };

    HWND UnderHint(HWND window, POINT screenPoint) const;
    void PointerOver(HWND window, POINT screenPoint);
    void PointerLeft(HWND window);
    void StartWaiting();
    void TimerFired(HintTimer timer);
    void Show();
    THintInfo MakeHintInfo(TWinControl& control) const;

    TApplication& application_;  // borrowed: owns this controller
    THintWindow& window_;        // borrowed: owned by the application
    std::unique_ptr<HintTimers> timers_;
    HWND controlWindow_ = nullptr;  // borrowed; its control is looked up at each use, in case it has gone
    POINT pointer_{};               // screen coordinates of the last move over the control
    // Screen coordinates of the last move seen anywhere; kept across a cancel.
    std::optional<POINT> lastSeen_;
    Phase phase_ = Phase::Idle;
    bool hintsOn_ = false;  // a hint has shown since the last cancel: the short pause applies
};
