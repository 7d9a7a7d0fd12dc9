#include "vcl/HintTimers.h"

#include <initializer_list>

#include "vcl/HintWindow.h"

namespace {
UINT_PTR TimerId(HintTimer timer)
{
    return static_cast<UINT_PTR>(timer);
}
}  // namespace

std::unique_ptr<HintTimers> MakeWindowHintTimers(THintWindow& host)
{
    return std::make_unique<WindowHintTimers>(host);
}

WindowHintTimers::WindowHintTimers(THintWindow& host) : host_(host)
{
    host_.OnTimer = [this](UINT_PTR id) { Fired(id); };
}

WindowHintTimers::~WindowHintTimers()
{
    Stop(HintTimer::Show);
    Stop(HintTimer::Hide);
    host_.OnTimer = nullptr;
}

void WindowHintTimers::Start(HintTimer timer, int milliseconds)
{
    const DWORD delay = static_cast<DWORD>(milliseconds > 0 ? milliseconds : 0);
    State& state = StateOf(timer);
    state.due = GetTickCount() + delay;
    // Started again while it runs (each move of the pointer over a control starts the pause again): the
    // window timer already set fires no later than needed and is set again then for the rest. Setting a
    // timer is a round trip to the wineserver, which every mouse move paid.
    if (state.running && static_cast<LONG>(state.due - state.setFor) >= 0)
        return;
    // SetTimer replaces a running timer of the same id; 0 ms fires at the system's shortest interval.
    SetTimer(host_.Handle(), TimerId(timer), delay, nullptr);
    state.running = true;
    state.setFor = state.due;
}

void WindowHintTimers::Stop(HintTimer timer)
{
    State& state = StateOf(timer);
    if (!state.running)
        return;  // nothing to kill: every key press and click stops both timers
    KillTimer(host_.Handle(), TimerId(timer));
    state.running = false;
}

void WindowHintTimers::Fired(UINT_PTR id)
{
    for (HintTimer timer : {HintTimer::Show, HintTimer::Hide}) {
        if (id != TimerId(timer))
            continue;
        State& state = StateOf(timer);
        if (!state.running)
            continue;  // stopped after the system had posted its message
        const bool startedAgain = state.due != state.setFor;
        const LONG left = static_cast<LONG>(state.due - GetTickCount());
        if (startedAgain && left > 0) {  // started again since the window timer was set: the rest of the time
            SetTimer(host_.Handle(), id, static_cast<UINT>(left), nullptr);
            state.setFor = state.due;
            continue;
        }
        Stop(timer);  // window timers repeat; these fire once
        if (OnFire)
            OnFire(timer);
    }
}
