// Looking at what an owner-drawn list draws: one item is drawn, as the system asks for it, into a
// bitmap of the test's own, and compared with the program's pictures as the resources hold them.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace owner_drawn {

// The pixels of a picture or of a drawn item, as COLORREF values, top row first.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> colours;

    COLORREF At(int x, int y) const { return colours[static_cast<size_t>(y * width + x)]; }
};

inline Pixels ReadPixels(HDC dc, int width, int height)
{
    Pixels pixels{width, height, {}};
    pixels.colours.reserve(static_cast<size_t>(width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.colours.push_back(GetPixel(dc, x, y));
    return pixels;
}

// A bitmap resource of the program, read back pixel by pixel.
inline Pixels LoadPicture(const char* resource)
{
    auto bitmap = static_cast<HBITMAP>(
        LoadImageA(GetModuleHandleA(nullptr), resource, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!bitmap)
        return {};
    BITMAP info{};
    GetObjectA(bitmap, sizeof info, &info);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    Pixels pixels = ReadPixels(dc, info.bmWidth, info.bmHeight);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
    return pixels;
}

// Item `index` of `control` drawn by the control itself in a rectangle `width` x `height`, sent to
// its parent as the system sends it.
inline Pixels DrawItem(HWND control, UINT controlType, int index, int width, int height, UINT state = 0)
{
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);

    DRAWITEMSTRUCT item{};
    item.CtlType = controlType;
    item.CtlID = static_cast<UINT>(GetDlgCtrlID(control));
    item.itemID = static_cast<UINT>(index);
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = state;
    item.hwndItem = control;
    item.hDC = dc;
    item.rcItem = {0, 0, width, height};
    SendMessageA(GetParent(control), WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));

    Pixels pixels = ReadPixels(dc, width, height);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
    return pixels;
}

// The pixels where `drawn` differs from `picture` placed at (left, top), its bottom-left pixel's
// colour standing for `background`.
inline int PictureMismatches(const Pixels& drawn, const Pixels& picture, int left, int top, COLORREF background)
{
    if (picture.colours.empty())
        return -1;
    const COLORREF transparent = picture.At(0, picture.height - 1);
    int mismatches = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const int dx = left + x, dy = top + y;
            if (dx < 0 || dy < 0 || dx >= drawn.width || dy >= drawn.height) {
                ++mismatches;
                continue;
            }
            const COLORREF expected = picture.At(x, y) == transparent ? background : picture.At(x, y);
            mismatches += drawn.At(dx, dy) != expected;
        }
    }
    return mismatches;
}

// The first column from `from` on that holds a pixel other than `background`; -1 when none does.
inline int FirstInkColumn(const Pixels& drawn, int from, COLORREF background)
{
    for (int x = from; x < drawn.width; ++x)
        for (int y = 0; y < drawn.height; ++y)
            if (drawn.At(x, y) != background)
                return x;
    return -1;
}

}  // namespace owner_drawn
