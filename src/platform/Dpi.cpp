/*
 * Answers DPI questions by asking the newest platform call first and, when that yields zero or
 * fails, falling back to older ones, ending at the session-wide DPI.
 */
#include "platform/Dpi.h"

#include "platform/Handles.h"
#include "platform/LateBound.h"

namespace {
constexpr int kEffectiveDpi = 0;  // MDT_EFFECTIVE_DPI: the DPI the monitor's scale setting gives
}  // namespace

int SystemDpi()
{
    // Measured on the first call only; later calls return the same value.
    static const int dpi = [] {
        UniqueMemoryDc screen(CreateCompatibleDC(nullptr));
        int measured = GetDeviceCaps(screen.get(), LOGPIXELSY);
        return measured > 0 ? measured : kDesignDpi;
    }();
    return dpi;
}

int WindowDpi(HWND window)
{
    if (UINT dpi = late::GetDpiForWindow(window))
        return static_cast<int>(dpi);
    UINT dpiX = 0;
    UINT dpiY = 0;
    if (SUCCEEDED(
            late::GetDpiForMonitor(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), kEffectiveDpi, &dpiX, &dpiY)) &&
        dpiY > 0)
        return static_cast<int>(dpiY);
    return SystemDpi();
}

int SystemMetricForDpi(int index, int dpi)
{
    if (int metric = late::GetSystemMetricsForDpi(index, static_cast<UINT>(dpi)))
        return metric;
    // Scales the system-DPI measure: 32 at 96 becomes 48 at 144.
    return MulDiv(GetSystemMetrics(index), dpi, SystemDpi());
}

RECT WindowRectForClient(int width, int height, DWORD style, DWORD exStyle, int dpi)
{
    RECT bounds{0, 0, width, height};
    if (!late::AdjustWindowRectExForDpi(&bounds, style, FALSE, exStyle, static_cast<UINT>(dpi)))
        AdjustWindowRectEx(&bounds, style, FALSE, exStyle);
    // The frame pushes left and top below zero; shifting by them keeps the size, so -8..377
    // becomes 0..385.
    OffsetRect(&bounds, -bounds.left, -bounds.top);
    return bounds;
}
