#include "vcl/HintWindow.h"

#include <windowsx.h>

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

// The input flags that repeat the mouse button's press or release that `message` reports; 0: none.
DWORD ButtonFlags(UINT message)
{
    switch (message) {
    case WM_LBUTTONDOWN:
        return MOUSEEVENTF_LEFTDOWN;
    case WM_LBUTTONUP:
        return MOUSEEVENTF_LEFTUP;
    case WM_RBUTTONDOWN:
        return MOUSEEVENTF_RIGHTDOWN;
    case WM_RBUTTONUP:
        return MOUSEEVENTF_RIGHTUP;
    case WM_MBUTTONDOWN:
        return MOUSEEVENTF_MIDDLEDOWN;
    case WM_MBUTTONUP:
        return MOUSEEVENTF_MIDDLEUP;
    case WM_XBUTTONDOWN:
        return MOUSEEVENTF_XDOWN;
    case WM_XBUTTONUP:
        return MOUSEEVENTF_XUP;
    default:
        return 0;
    }
}

// A pixel's coordinate in the 0 to 65535 range of absolute mouse input, rounded up so that the
// system's rounding down brings back the same pixel.
LONG NormalisedCoordinate(LONG pixel, LONG extent)
{
    return static_cast<LONG>((static_cast<long long>(pixel) * 65536 + extent - 1) / extent);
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
    CreateHandle({"THintWindow", false, nullptr, nullptr, CS_SAVEBITS}, kStyle, kExStyle, {0, 0, 0, 0},
                 Application ? Application->Handle() : nullptr);
    // The system's tooltip font and colour until the show-hint event says otherwise.
    NONCLIENTMETRICSA metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    canvasFont_.Assign({metrics.lfStatusFont.lfFaceName, metrics.lfStatusFont.lfHeight,
                        metrics.lfStatusFont.lfWeight >= FW_BOLD, metrics.lfStatusFont.lfCharSet});
    Color = GetSysColor(COLOR_INFOBK);
}

RECT THintWindow::CalcHintRect(int maxWidth, const std::string& text)
{
    ScopedWindowDc dc(Handle());
    ScopedSelectObject font(dc.get(), canvasFont_.Handle());
    RECT rect{0, 0, maxWidth, 0};
    DrawTextA(dc.get(), text.c_str(), -1, &rect, kTextFormat | DT_CALCRECT);
    rect.right += kExtraSize;
    rect.bottom += kExtraSize;
    return rect;
}

void THintWindow::ActivateHint(RECT rect, const std::string& text)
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

void THintWindow::PassButtonBelow(UINT message, WPARAM wParam, POINT point)
{
    // Answering HTTRANSPARENT would pass the click on under Windows, but Wine then delivers it to no
    // window at all. So the window takes the press (and a release queued behind it), goes, and repeats
    // it as input: it reaches what lies below through the system, with its activation and capture.
    ClientToScreen(Handle(), &point);
    HideHint();
    // At the place of the original, which the pointer may have left since.
    RECT desktop = DesktopRect();
    INPUT button{};
    button.type = INPUT_MOUSE;
    button.mi.dx = NormalisedCoordinate(point.x - desktop.left, desktop.right - desktop.left);
    button.mi.dy = NormalisedCoordinate(point.y - desktop.top, desktop.bottom - desktop.top);
    button.mi.dwFlags = ButtonFlags(message) | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
    if (message == WM_XBUTTONDOWN || message == WM_XBUTTONUP)
        button.mi.mouseData = GET_XBUTTON_WPARAM(wParam);
    SendInput(1, &button, sizeof button);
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
    std::string text = Caption();
    DrawTextA(dc, text.c_str(), -1, &textRect, kTextFormat);
}

LRESULT THintWindow::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(Handle(), &paint);
        Paint(dc);
        EndPaint(Handle(), &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_XBUTTONDOWN:
    case WM_XBUTTONUP:
        PassButtonBelow(message, wParam, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return message == WM_XBUTTONDOWN || message == WM_XBUTTONUP ? TRUE : 0;
    case WM_TIMER:
        if (OnTimer)
            OnTimer(static_cast<UINT_PTR>(wParam));
        return 0;
    default:
        return TWinControl::WndProc(message, wParam, lParam);
    }
}
