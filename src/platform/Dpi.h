// The window's DPI and the system's measures at it. The layout is designed at 96 pixels per inch;
// at another DPI every length is scaled by dpi / 96, rounded as Windows' MulDiv rounds.
#pragma once

#include <windows.h>

constexpr int kDesignDpi = 96;

// A length of the 96-dpi design at `dpi`.
inline int ScaledLength(int length, int dpi)
{
    return MulDiv(length, dpi, kDesignDpi);
}

// A rectangle of the design at `dpi`: each edge scaled, so that edges that meet at 96 dpi meet at
// every DPI.
inline RECT ScaledRect(const RECT& rect, int dpi)
{
    return {ScaledLength(rect.left, dpi), ScaledLength(rect.top, dpi), ScaledLength(rect.right, dpi),
            ScaledLength(rect.bottom, dpi)};
}

// The DPI of the whole session: what a window that is not aware of monitors of other DPIs is given.
int SystemDpi();

// The DPI `window` is drawn at: its monitor's on Windows that scale each monitor on its own, the
// system's elsewhere.
int WindowDpi(HWND window);

// A system measure (SM_CXICON...) at `dpi`.
int SystemMetricForDpi(int index, int dpi);

// The window rectangle, at the origin, of a top-level window whose client area is `width` x `height`,
// with its frame as Windows draws it at `dpi`.
RECT WindowRectForClient(int width, int height, DWORD style, DWORD exStyle, int dpi);
