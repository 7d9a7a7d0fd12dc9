#include "vcl/Image.h"

TImage::TImage(TComponent* owner, TWinControl* parent, const RECT& bounds) : TWinControl(owner, parent)
{
    // The four-headed sizing arrow shows over the image (a shared system cursor: borrowed).
    CreateHandle({L"TImage", false, LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_SIZEALL)), nullptr}, WS_VISIBLE,
                 0, bounds);
    picture_.Icon().OnChange = [this] { InvalidateRect(Handle(), nullptr, TRUE); };
    ScaleChanged();
}

void TImage::ScaleChanged()
{
    // The icon it is given next is the shell's large icon at this DPI; a captured one stays as it is,
    // and the placeholder is made again at this DPI's large-icon size.
    picture_.Icon().SetLargeIconSize(SystemMetricForDpi(SM_CXICON, Dpi()), SystemMetricForDpi(SM_CYICON, Dpi()));
}

POINT TImage::IconPlace()
{
    RECT client{};
    GetClientRect(Handle(), &client);
    TIcon& icon = picture_.Icon();
    return {(client.right - icon.Width()) / 2, (client.bottom - icon.Height()) / 2};
}

void TImage::Paint(HDC dc)
{
    RECT client{};
    GetClientRect(Handle(), &client);
    // Transparent: the panel's face colour shows where the icon's mask is set.
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    // The handle is made before the icon is placed, so that an image from file bytes stands at its
    // own size from its first paint on.
    picture_.Icon().Handle();
    POINT place = IconPlace();
    picture_.Icon().Draw(dc, place.x, place.y);
}

LRESULT TImage::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ERASEBKGND)
        return 1;
    return TWinControl::WndProc(message, wParam, lParam);
}
