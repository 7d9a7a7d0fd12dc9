#include "vcl/Panel.h"

namespace {

// One lowered bevel of `width` pixels: shadow on the top and left, highlight on the bottom and right.
void DrawLoweredBevel(HDC dc, RECT& rect, int width)
{
    HBRUSH shadow = GetSysColorBrush(COLOR_BTNSHADOW);  // system brushes: borrowed
    HBRUSH highlight = GetSysColorBrush(COLOR_BTNHIGHLIGHT);
    for (int i = 0; i < width; ++i) {
        RECT top{rect.left, rect.top, rect.right - 1, rect.top + 1};
        RECT left{rect.left, rect.top, rect.left + 1, rect.bottom - 1};
        RECT bottom{rect.left, rect.bottom - 1, rect.right, rect.bottom};
        RECT right{rect.right - 1, rect.top, rect.right, rect.bottom};
        FillRect(dc, &top, shadow);
        FillRect(dc, &left, shadow);
        FillRect(dc, &bottom, highlight);
        FillRect(dc, &right, highlight);
        InflateRect(&rect, -1, -1);
    }
}

}  // namespace

TPanel::TPanel(TComponent* owner, TWinControl* parent, const RECT& bounds) : TWinControl(owner, parent)
{
    CreateHandle({L"TPanel", false, nullptr, GetSysColorBrush(COLOR_BTNFACE)},
                 WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, bounds);
}

RECT TPanel::InnerRect() const
{
    RECT rect{};
    GetClientRect(Handle(), &rect);
    InflateRect(&rect, -Scaled(2 * kBevelWidth), -Scaled(2 * kBevelWidth));
    return rect;
}

void TPanel::Paint(HDC dc)
{
    RECT rect{};
    GetClientRect(Handle(), &rect);
    FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
    // Scaled as one, so that the inner bevel ends where the image starts at every DPI.
    const int outer = Scaled(kBevelWidth);
    DrawLoweredBevel(dc, rect, outer);
    DrawLoweredBevel(dc, rect, Scaled(2 * kBevelWidth) - outer);  // inner
}

LRESULT TPanel::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ERASEBKGND)
        return 1;
    return TWinControl::WndProc(message, wParam, lParam);
}
