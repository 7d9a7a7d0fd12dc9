// The hint machinery's sense of time: two one-shot timers, the pause before a hint shows and the time
// it stays. An interface, so that the program's tests can move time by hand.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <memory>

class THintWindow;

enum class HintTimer { Show = 1, Hide = 2 };

class HintTimers {
public:
    virtual ~HintTimers() = default;
    // Starts `timer`, or starts it again, to fire once `milliseconds` from now.
    virtual void Start(HintTimer timer, int milliseconds) = 0;
    virtual void Stop(HintTimer timer) = 0;

    // Told when a started timer fires; set by the hint machinery.
    std::function<void(HintTimer)> OnFire;
};

// The program's timers: window timers of the hint window, so that they fire inside whatever message
// loop runs (a modal dialog's too), within the window's error boundary.
class WindowHintTimers : public HintTimers {
public:
    explicit WindowHintTimers(THintWindow& host);
    ~WindowHintTimers() override;
    WindowHintTimers(const WindowHintTimers&) = delete;
    WindowHintTimers& operator=(const WindowHintTimers&) = delete;

    void Start(HintTimer timer, int milliseconds) override;
    void Stop(HintTimer timer) override;

private:
    // Where a timer stands: whether its window timer is set, when the hint machinery wants it to fire
    // and when the window timer was set to fire, in GetTickCount() milliseconds.
    struct State {
        bool running = false;
        DWORD due = 0;
        DWORD setFor = 0;
    };
    State& StateOf(HintTimer timer) { return states_[timer == HintTimer::Show ? 0 : 1]; }
    void Fired(UINT_PTR id);

    THintWindow& host_;  // borrowed: owned by the application, outlives the timers
    std::array<State, 2> states_{};
};

// Makes the hint machinery's timers, hosted by the hint window: the window's own by default; a test
// hands in timers whose time it moves by hand.
using HintTimersMaker = std::function<std::unique_ptr<HintTimers>(THintWindow& host)>;
std::unique_ptr<HintTimers> MakeWindowHintTimers(THintWindow& host);
