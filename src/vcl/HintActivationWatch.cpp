#include "vcl/HintActivationWatch.h"

namespace {
// A hook procedure gets no context of its own: the watch of this thread is found here.
thread_local HintActivationWatch* current = nullptr;
}  // namespace

HintActivationWatch::HintActivationWatch(std::function<void()> changed)
    : changed_(std::move(changed)), previous_(current)
{
    current = this;
    hook_.reset(SetWindowsHookExA(WH_CALLWNDPROC, HookProc, nullptr, GetCurrentThreadId()));
}

HintActivationWatch::~HintActivationWatch()
{
    hook_.reset();
    current = previous_;
}

LRESULT CALLBACK HintActivationWatch::HookProc(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION && current && reinterpret_cast<const CWPSTRUCT*>(lParam)->message == WM_ACTIVATE)
        current->changed_();
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
