#include "vcl/HintTimers.h"

#include <initializer_list>

#include "vcl/HintWindow.h"

namespace {
UINT_PTR TimerId(HintTimer timer)
{
    return static_cast<UINT_PTR>(timer);
}
}  // namespace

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
    // SetTimer replaces a running timer of the same id; 0 ms fires at the system's shortest interval.
    SetTimer(host_.Handle(), TimerId(timer), static_cast<UINT>(milliseconds > 0 ? milliseconds : 0), nullptr);
}

void WindowHintTimers::Stop(HintTimer timer)
{
    KillTimer(host_.Handle(), TimerId(timer));
}

void WindowHintTimers::Fired(UINT_PTR id)
{
    for (HintTimer timer : {HintTimer::Show, HintTimer::Hide}) {
        if (id == TimerId(timer)) {
            Stop(timer);  // window timers repeat; these fire once
            if (OnFire)
                OnFire(timer);
        }
    }
}
