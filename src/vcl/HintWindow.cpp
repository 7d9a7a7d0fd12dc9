#include "vcl/HintWindow.h"

#include "vcl/Application.h"

namespace {
constexpr int kTextMargin = 2;   // text inset from the top-left corner
constexpr int kExtraSize = 6;    // window larger than the text, in each direction
constexpr UINT kTextFormat = DT_LEFT | DT_NOPREFIX | DT_WORDBREAK;
}  // namespace

THintWindow::THintWindow(TComponent* owner) : TWinControl(owner, nullptr)
{
    CreateHandle({"THintWindow", false, nullptr, nullptr, CS_SAVEBITS}, WS_POPUP | WS_DISABLED,
                 WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | WS_EX_TRANSPARENT, {0, 0, 0, 0},
                 Application ? Application->Handle() : nullptr);
    NONCLIENTMETRICSA metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    canvasFont_.Assign({metrics.lfStatusFont.lfFaceName, metrics.lfStatusFont.lfHeight, false,
                        metrics.lfStatusFont.lfCharSet});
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
    // Kept inside the desktop.
    int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    if (rect.right > screenWidth)
        OffsetRect(&rect, screenWidth - rect.right, 0);
    if (rect.left < 0)
        OffsetRect(&rect, -rect.left, 0);
    if (rect.bottom > screenHeight)
        OffsetRect(&rect, 0, screenHeight - rect.bottom);
    if (rect.top < 0)
        OffsetRect(&rect, 0, -rect.top);
    SetWindowPos(Handle(), HWND_TOPMOST, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_SHOWWINDOW | SWP_NOACTIVATE);
    InvalidateRect(Handle(), nullptr, TRUE);
    UpdateWindow(Handle());
}

void THintWindow::ReleaseHandle()
{
    ShowWindow(Handle(), SW_HIDE);
}

void THintWindow::Paint(HDC dc)
{
    RECT rect{};
    GetClientRect(Handle(), &rect);
    UniqueBrush background(CreateSolidBrush(Color));
    FillRect(dc, &rect, background.get());
    DrawEdge(dc, &rect, BDR_RAISEDOUTER, BF_RECT);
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
    case WM_NCHITTEST:
        return HTTRANSPARENT;  // clicks pass through to what lies below
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    default:
        return TWinControl::WndProc(message, wParam, lParam);
    }
}
