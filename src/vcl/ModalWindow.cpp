#include "vcl/ModalWindow.h"

#include "vcl/ErrorBoundary.h"

ModalWindowScope::ModalWindowScope(HWND owner) : owner_(owner), focus_(GetFocus()), outer_(innermost_)
{
    // Every visible, enabled top-level window of the thread but the owner, which the box disables.
    EnumThreadWindows(GetCurrentThreadId(), DisableOne, reinterpret_cast<LPARAM>(this));
    if (!outer_)
        hook_ = SetWindowsHookExW(WH_CBT, WatchBoxes, nullptr, GetCurrentThreadId());
    innermost_ = this;
}

ModalWindowScope::~ModalWindowScope()
{
    EnableOthers();  // when the box never came, or went without a word
    innermost_ = outer_;
    if (hook_)
        UnhookWindowsHookEx(hook_);
    if (focus_ && IsWindow(focus_))
        SetFocus(focus_);
}

void ModalWindowScope::EnableOthers()
{
    for (HWND window : disabled_)
        if (IsWindow(window))
            EnableWindow(window, TRUE);
    disabled_.clear();
}

void ModalWindowScope::OwnerEnabled(HWND owner)
{
    // The box enables its owner first, then hides itself and hands the activation on: the others are
    // enabled here, before the activation moves.
    for (ModalWindowScope* scope = innermost_; scope; scope = scope->outer_)
        if (scope->owner_ == owner) {
            scope->EnableOthers();
            return;
        }
}

LRESULT CALLBACK ModalWindowScope::WatchBoxes(int code, WPARAM wParam, LPARAM lParam) noexcept
{
    AtErrorBoundary([&] {
        auto window = reinterpret_cast<HWND>(wParam);
        if (code == HCBT_CREATEWND) {
            const CREATESTRUCTW& created = *reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs;
            ModalWindowScope* scope = innermost_;
            if (scope && !scope->box_ && scope->owner_ && created.hwndParent == scope->owner_ &&
                !(created.style & WS_CHILD))
                scope->box_ = window;
        } else if (code == HCBT_DESTROYWND) {
            // The last moment before the box goes, for a box whose owner stayed disabled.
            for (ModalWindowScope* scope = innermost_; scope; scope = scope->outer_)
                if (scope->box_ == window)
                    scope->EnableOthers();
        }
    });
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

BOOL CALLBACK ModalWindowScope::DisableOne(HWND window, LPARAM self) noexcept
{
    return AtErrorBoundary(FALSE, [&] {
        auto* scope = reinterpret_cast<ModalWindowScope*>(self);
        if (window != scope->owner_ && IsWindowVisible(window) && IsWindowEnabled(window)) {
            scope->disabled_.push_back(window);
            EnableWindow(window, FALSE);
        }
        return TRUE;
    });
}
