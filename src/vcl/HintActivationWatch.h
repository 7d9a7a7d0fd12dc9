// Tells the hint machinery when the active window changes. Activation arrives as sent messages, which
// the application's loop never sees, so a hook of this thread watches for them.
#pragma once

#include <windows.h>

#include <functional>

#include "platform/Handles.h"

struct WindowsHookTraits {
    using Handle = HHOOK;
    static Handle invalid() noexcept { return nullptr; }
    static void close(Handle h) noexcept { ::UnhookWindowsHookEx(h); }
};
using UniqueWindowsHook = UniqueHandle<WindowsHookTraits>;

class HintActivationWatch {
public:
    // Calls `changed` each time a window of this thread is activated or deactivated.
    explicit HintActivationWatch(std::function<void()> changed);
    ~HintActivationWatch();
    HintActivationWatch(const HintActivationWatch&) = delete;
    HintActivationWatch& operator=(const HintActivationWatch&) = delete;

private:
    static LRESULT CALLBACK HookProc(int code, WPARAM wParam, LPARAM lParam);

    std::function<void()> changed_;
    HintActivationWatch* previous_;  // the watch this one hides on the thread, restored when it goes
    UniqueWindowsHook hook_;
};
