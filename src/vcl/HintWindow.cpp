#include "vcl/HintWindow.h"

#include <windowsx.h>

#include <utility>

#include "vcl/Application.h"

namespace {

constexpr UINT kTextFormat = DT_LEFT | DT_NOPREFIX | DT_WORDBREAK;

// Not disabled: a disabled window swallows the clicks that should pass through it.
constexpr DWORD kStyle = WS_POPUP;
constexpr DWORD kExStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;

RECT DesktopRect()
{
    int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    return {left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN), top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

}  // namespace

std::pair<DWORD, DWORD> PhysicalButtonFlags(UINT down, bool swapped)
{
    switch (down) {
    case WM_LBUTTONDOWN:
        return swapped ? std::pair{MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP}
                       : std::pair{MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
    case WM_RBUTTONDOWN:
        return swapped ? std::pair{MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}
                       : std::pair{MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP};
    case WM_MBUTTONDOWN:
        return {MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP};
    case WM_XBUTTONDOWN:
        return {MOUSEEVENTF_XDOWN, MOUSEEVENTF_XUP};
    default:
        return {0, 0};
    }
}

namespace {

// The button-down message that `up`, a button-up message, ends.
UINT PressEndedBy(UINT up)
{
    switch (up) {
    case WM_LBUTTONUP:
        return WM_LBUTTONDOWN;
    case WM_RBUTTONUP:
        return WM_RBUTTONDOWN;
    case WM_MBUTTONUP:
        return WM_MBUTTONDOWN;
    case WM_XBUTTONUP:
        return WM_XBUTTONDOWN;
    default:
        return 0;
    }
}

// Moves `rect` into `bounds`; where it is larger, its top-left corner stays inside.
void KeepInside(RECT& rect, const RECT& bounds)
{
    if (rect.right > bounds.right)
        OffsetRect(&rect, bounds.right - rect.right, 0);
    if (rect.left < bounds.left)
        OffsetRect(&rect, bounds.left - rect.left, 0);
    if (rect.bottom > bounds.bottom)
        OffsetRect(&rect, 0, bounds.bottom - rect.bottom);
    if (rect.top < bounds.top)
        OffsetRect(&rect, 0, bounds.top - rect.top);
}

}  // namespace

THintWindow::THintWindow(TComponent* owner) : TWinControl(owner, nullptr)
{
    CreateHandle({L"THintWindow", false, nullptr, nullptr, CS_SAVEBITS}, kStyle, kExStyle, {0, 0, 0, 0},
                 Application ? Application->Handle() : nullptr);
    // The system's tooltip font and colour until the show-hint event says otherwise.
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    canvasFont_.Assign({metrics.lfStatusFont.lfFaceName, metrics.lfStatusFont.lfHeight,
                        metrics.lfStatusFont.lfWeight >= FW_BOLD, metrics.lfStatusFont.lfCharSet});
    Color = GetSysColor(COLOR_INFOBK);
}

RECT THintWindow::CalcHintRect(int maxWidth, const std::wstring& text)
{
    ScopedWindowDc dc(Handle());
    ScopedSelectObject font(dc.get(), canvasFont_.Handle());
    RECT rect{0, 0, maxWidth, 0};
    DrawTextW(dc.get(), text.c_str(), -1, &rect, kTextFormat | DT_CALCRECT);
    rect.right += kExtraSize;
    rect.bottom += kExtraSize;
    return rect;
}

void THintWindow::ActivateHint(RECT rect, const std::wstring& text)
{
    SetCaption(text);
    KeepInside(rect, DesktopRect());
    SetWindowPos(Handle(), HWND_TOPMOST, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_SHOWWINDOW | SWP_NOACTIVATE);
    InvalidateRect(Handle(), nullptr, TRUE);
    UpdateWindow(Handle());
}

void THintWindow::HideHint()
{
    ShowWindow(Handle(), SW_HIDE);
}

void THintWindow::HoldPress(UINT down, WPARAM wParam)
{
    // Answering HTTRANSPARENT would pass the click on under Windows, but Wine then delivers it to no
    // window at all. So the window goes, keeps the press to itself until its release, and then repeats
    // the whole click as input, which reaches what lies below through the system with its activation,
    // capture and selection. Repeated at the press, it would queue behind a release already on its way:
    // the window below would get a release first and then a press that never ends.
    HideHint();
    heldPress_ = down;
    heldXButton_ = down == WM_XBUTTONDOWN ? GET_XBUTTON_WPARAM(wParam) : 0;
    SetCapture(Handle());
}

void THintWindow::RepeatHeldClick(UINT up)
{
    if (heldPress_ == 0 || PressEndedBy(up) != heldPress_)
        return;
    auto [downFlags, upFlags] = PhysicalButtonFlags(heldPress_, GetSystemMetrics(SM_SWAPBUTTON) != 0);
    DWORD xButton = heldXButton_;
    heldPress_ = 0;
    ReleaseCapture();
    // Where the pointer is: no move, so the hint's pause does not start again under a still pointer.
    INPUT click[2]{};
    click[0].type = click[1].type = INPUT_MOUSE;
    click[0].mi.dwFlags = downFlags;
    click[1].mi.dwFlags = upFlags;
    click[0].mi.mouseData = click[1].mi.mouseData = xButton;
    SendInput(2, click, sizeof click[0]);
}

void THintWindow::Paint(HDC dc)
{
    RECT rect{};
    GetClientRect(Handle(), &rect);
    UniqueBrush background(CreateSolidBrush(Color));
    FillRect(dc, &rect, background.get());
    DrawEdge(dc, &rect, BDR_RAISEDOUTER, BF_RECT);
    // The text box is 4 pixels wider than the measured text, so the drawing wraps where the measuring did.
    RECT textRect = rect;
    textRect.left += kTextMargin;
    textRect.top += kTextMargin;
    ScopedSelectObject font(dc, canvasFont_.Handle());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
    std::wstring text = Caption();
    DrawTextW(dc, text.c_str(), -1, &textRect, kTextFormat);
}

LRESULT THintWindow::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        return 1;
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
        HoldPress(message, wParam);
        return message == WM_XBUTTONDOWN ? TRUE : 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
    case WM_XBUTTONUP:
        RepeatHeldClick(message);
        return message == WM_XBUTTONUP ? TRUE : 0;
    case WM_CAPTURECHANGED:
        heldPress_ = 0;  // taken away: the release will not come here
        return 0;
    case WM_TIMER:
        if (OnTimer)
            OnTimer(static_cast<UINT_PTR>(wParam));
        return 0;
    default:
        return TWinControl::WndProc(message, wParam, lParam);
    }
}
