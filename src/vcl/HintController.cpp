#include "vcl/HintController.h"

#include <windowsx.h>

#include "vcl/Application.h"
#include "vcl/HintPlacement.h"
#include "vcl/HintWindow.h"

namespace {

// A key press, a mouse click or wheel turn (in a window or on its frame), a pointer move over a
// frame, a menu command.
bool CancelsHint(UINT message)
{
    bool keyPress = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    bool mouseButtonOrWheel = message > WM_MOUSEMOVE && message <= WM_MOUSELAST;
    bool onFrame = message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK;
    bool menuCommand = message == WM_COMMAND || message == WM_SYSCOMMAND;
    return keyPress || mouseButtonOrWheel || onFrame || menuCommand;
}

// The deepest visible window at `screenPoint` among those below `above` in the z-order: what the
// pointer would be over if `above` were not there.
HWND WindowBelow(HWND above, POINT screenPoint)
{
    for (HWND window = GetWindow(above, GW_HWNDNEXT); window; window = GetWindow(window, GW_HWNDNEXT)) {
        RECT bounds{};
        if (!IsWindowVisible(window) || !GetWindowRect(window, &bounds) || !PtInRect(&bounds, screenPoint))
            continue;
        for (;;) {
            POINT client = screenPoint;
            ScreenToClient(window, &client);
            HWND child = ChildWindowFromPointEx(window, client, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
            if (!child || child == window)
                return window;
            window = child;
        }
    }
    return nullptr;
}

// How often, at most, the system looks whether the pointer has left the control (see PointerOver).
constexpr DWORD kLeaveCheckInterval = 20;

bool IsApplicationActive()
{
    DWORD process = 0;
    GetWindowThreadProcessId(GetForegroundWindow(), &process);
    return process == GetCurrentProcessId();
}

}  // namespace

HintController::HintController(TApplication& application, THintWindow& window, const HintTimersMaker& makeTimers)
    : application_(application), window_(window), timers_(makeTimers(window))
{
    timers_->OnFire = [this](HintTimer timer) { TimerFired(timer); };
}

HintController::~HintController() = default;

TWinControl* HintController::HintControl() const
{
    return TWinControl::FromHandle(controlWindow_);
}

void HintController::Observe(const MSG& message)
{
    if (message.message == WM_MOUSEMOVE) {
        POINT point{GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)};
        ClientToScreen(message.hwnd, &point);
        // Windows also sends a move where the pointer stands whenever a window under it is shown,
        // hidden or moved, or a capture ends (a click through the hint hides it): the pointer has not
        // moved, and what a cancel ended stays ended.
        if (lastSeen_ && lastSeen_->x == point.x && lastSeen_->y == point.y)
            return;
        lastSeen_ = point;
        PointerOver(message.hwnd, point);
    } else if (message.message == WM_MOUSELEAVE) {
        // The pointer has gone where the program sees no moves: wherever it comes back is a move.
        POINT cursor{};
        GetCursorPos(&cursor);
        if (lastSeen_ && (cursor.x != lastSeen_->x || cursor.y != lastSeen_->y))
            lastSeen_.reset();
        PointerLeft(message.hwnd);
    } else if (CancelsHint(message.message)) {
        Cancel();
    }
}

void HintController::Cancel()
{
    timers_->Stop(HintTimer::Show);
    timers_->Stop(HintTimer::Hide);
    window_.HideHint();
    controlWindow_ = nullptr;
    phase_ = Phase::Idle;
    hintsOn_ = false;
}

HWND HintController::UnderHint(HWND window, POINT screenPoint) const
{
    // The pointer over the visible hint is over the control the hint covers: the hint stands for no
    // place of its own.
    return window == window_.Handle() ? WindowBelow(window, screenPoint) : window;
}

void HintController::PointerOver(HWND window, POINT screenPoint)
{
    window = UnderHint(window, screenPoint);
    TWinControl* control = TWinControl::FromHandle(window);
    if (!control || control->Hint.empty()) {
        Cancel();  // a place with no hint to show
        return;
    }
    pointer_ = screenPoint;
    if (window == controlWindow_) {
        // Resting is measured from the last move; a hint shown or spent stays as it is.
        if (phase_ == Phase::Waiting || phase_ == Phase::Idle)
            StartWaiting();
        return;
    }
    timers_->Stop(HintTimer::Hide);
    window_.HideHint();
    controlWindow_ = window;
    // Moves stop coming when the pointer leaves the program's windows; the leave message tells. Wine
    // looks for the leave only at the hover interval (400 ms unless asked): a short one asked with
    // the hover makes the hint go as the pointer leaves. Windows tells of the leave at once anyway,
    // and the hover message it sends besides is nothing to the controls.
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE | TME_HOVER, window, kLeaveCheckInterval};
    TrackMouseEvent(&track);
    StartWaiting();
}

void HintController::PointerLeft(HWND window)
{
    if (window != controlWindow_)
        return;  // a control left earlier, whose successor has been seen already
    POINT cursor{};
    GetCursorPos(&cursor);
    if (UnderHint(WindowFromPoint(cursor), cursor) != window)
        Cancel();
}

void HintController::StartWaiting()
{
    phase_ = Phase::Waiting;
    // Even a pause of 0 goes through the timer, so that the show-hint event runs inside a window's
    // error boundary.
    timers_->Start(HintTimer::Show, hintsOn_ ? application_.HintShortPause : application_.HintPause);
}

void HintController::TimerFired(HintTimer timer)
{
    if (timer == HintTimer::Show && phase_ == Phase::Waiting) {
        Show();
    } else if (timer == HintTimer::Hide && phase_ == Phase::Showing) {
        window_.HideHint();
        phase_ = Phase::Spent;
    }
}

void HintController::Show()
{
    TWinControl* control = HintControl();
    if (!control) {
        Cancel();
        return;
    }
    if (!IsApplicationActive()) {
        phase_ = Phase::Idle;
        return;
    }
    THintInfo info = MakeHintInfo(*control);
    bool canShow = true;
    if (application_.OnShowHint)
        application_.OnShowHint(info.HintStr, canShow, info);
    if (!canShow || info.HintStr.empty()) {
        phase_ = Phase::Spent;
        return;
    }
    // Measured and coloured as the event left the window and the record.
    window_.Color = info.HintColor;
    RECT rect = window_.CalcHintRect(info.HintMaxWidth, info.HintStr);
    OffsetRect(&rect, info.HintPos.x, info.HintPos.y);
    window_.ActivateHint(rect, info.HintStr);
    phase_ = Phase::Showing;
    hintsOn_ = true;
    if (info.HideTimeout > 0)
        timers_->Start(HintTimer::Hide, info.HideTimeout);
}

THintInfo HintController::MakeHintInfo(TWinControl& control) const
{
    THintInfo info;
    info.HintControl = &control;
    info.HintPos = {pointer_.x, pointer_.y + PointerImageDepth(GetCursor())};
    info.HintMaxWidth = GetSystemMetrics(SM_CXSCREEN);
    info.HintColor = GetSysColor(COLOR_INFOBK);
    GetClientRect(control.Handle(), &info.CursorRect);
    info.CursorPos = pointer_;
    ScreenToClient(control.Handle(), &info.CursorPos);
    info.HideTimeout = application_.HintHidePause;
    info.HintStr = ShortHint(control.Hint);
    return info;
}
