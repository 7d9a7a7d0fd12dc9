/*
 * Turns what GDI draws into plain pixel arrays that tests can compare and measure. Window areas
 * and bitmap resources both go through DrawnPixels, which supplies a 32-bit memory bitmap and
 * converts the result to COLORREF values for InkArea and FirstInkColumn to search. Icons take
 * another path: ReadIconPicture copies their two bitmaps with GetDIBits and keeps the 0x00RRGGBB
 * order, so its values don't compare directly with those in Pixels.
 */
#include "Pixels.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "Fixtures.h"
#include "platform/Handles.h"

namespace testing_support {

Pixels DrawnPixels(int width, int height, const std::function<void(HDC)>& draw)
{
    BITMAPINFO format{};
    format.bmiHeader = {sizeof format.bmiHeader, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};  // top row first
    void* bits = nullptr;
    UniqueBitmap bitmap(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    if (!bitmap || !dc)
        throw std::runtime_error("cannot make a bitmap to draw into");
    {
        ScopedSelectObject selected(dc.get(), bitmap.get());
        draw(dc.get());
        // GDI may batch drawing calls, so they must be flushed before the bitmap's memory is read
        // directly through bits.
        GdiFlush();
    }
    // A DIB of 32 bits holds 0x00RRGGBB; a COLORREF is 0x00BBGGRR.
    const auto* dib = static_cast<const DWORD*>(bits);
    Pixels pixels{width, height, {}};
    pixels.colours.reserve(static_cast<size_t>(width * height));
    // Swaps red and blue: a pure red pixel, 0x00FF0000 in the DIB, is stored as 0x000000FF.
    for (int i = 0; i < width * height; ++i)
        pixels.colours.push_back(RGB(dib[i] >> 16 & 0xFF, dib[i] >> 8 & 0xFF, dib[i] & 0xFF));
    return pixels;
}

Pixels OnScreen(HWND window, RECT area)
{
    // Sends this window's own pending paint at once; the pump after it dispatches what other
    // windows of the thread still have waiting, so the copy shows finished content.
    UpdateWindow(window);
    PumpMessages();
    const int width = area.right - area.left, height = area.bottom - area.top;
    return DrawnPixels(width, height, [&](HDC dc) {
        ScopedWindowDc shown(window);
        BitBlt(dc, 0, 0, width, height, shown.get(), area.left, area.top, SRCCOPY);
    });
}

Pixels ResourcePicture(const char* resource)
{
    const UniqueBitmap bitmap(
        static_cast<HBITMAP>(LoadImageA(GetModuleHandleA(nullptr), resource, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    if (!bitmap)
        return {};
    BITMAP info{};
    GetObjectA(bitmap.get(), sizeof info, &info);
    return DrawnPixels(info.bmWidth, info.bmHeight, [&](HDC dc) {
        UniqueMemoryDc source(CreateCompatibleDC(dc));
        ScopedSelectObject selected(source.get(), bitmap.get());
        BitBlt(dc, 0, 0, info.bmWidth, info.bmHeight, source.get(), 0, 0, SRCCOPY);
    });
}

RECT InkArea(const Pixels& pixels, COLORREF background)
{
    // Starts inside out, so the first differing pixel sets all four edges and a plain picture
    // leaves left >= right. Right and bottom are exclusive: a single pixel at (3, 5) gives {3, 5,
    // 4, 6}.
    RECT area{pixels.width, pixels.height, 0, 0};
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            if (pixels.At(x, y) != background) {
                area.left = std::min<LONG>(area.left, x);
                area.top = std::min<LONG>(area.top, y);
                area.right = std::max<LONG>(area.right, x + 1);
                area.bottom = std::max<LONG>(area.bottom, y + 1);
            }
    return area;
}

int FirstInkColumn(const Pixels& pixels, int from, COLORREF background)
{
    // Columns form the outer loop, so the leftmost one wins whatever row its ink is in. A start at
    // or past the width gives -1.
    for (int x = from; x < pixels.width; ++x)
        for (int y = 0; y < pixels.height; ++y)
            if (pixels.At(x, y) != background)
                return x;
    return -1;
}

std::size_t IconPicture::OpaqueColours() const
{
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i < rgb.size(); ++i)
        if (!transparent[i])
            colours.insert(rgb[i]);
    return colours.size();
}

void PrintTo(const IconPicture& picture, std::ostream* out)
{
    std::size_t opaque = 0;
    std::uint32_t hash = 2166136261u;  // FNV-1a of the opaque pixels and the mask
    for (std::size_t i = 0; i < picture.rgb.size(); ++i) {
        // Transparent pixels all hash as one value that no 24-bit colour can equal, so colours
        // hidden under the mask don't change the hash, though operator== still compares them.
        const std::uint32_t value = picture.transparent[i] ? 0xFF000000u : picture.rgb[i];
        opaque += picture.transparent[i] ? 0 : 1;
        for (int shift = 0; shift < 32; shift += 8)
            hash = (hash ^ ((value >> shift) & 0xFFu)) * 16777619u;
    }
    *out << picture.width << "x" << picture.height << ", " << opaque << " opaque pixels of " << picture.OpaqueColours()
         << " colours, hash " << std::hex << hash << std::dec;
}

IconPicture ReadIconPicture(HICON icon)
{
    if (!icon)
        return {};
    ICONINFO info{};
    if (!GetIconInfo(icon, &info))
        throw std::runtime_error("not an icon");
    // GetIconInfo makes two new bitmaps that the caller must delete; owning them here frees them
    // on the throwing paths too.
    const UniqueBitmap colour(info.hbmColor);
    const UniqueBitmap mask(info.hbmMask);
    BITMAP size{};
    // A black-and-white icon has no colour bitmap, so it is refused here.
    if (!colour || !GetObjectA(colour.get(), sizeof size, &size))
        throw std::runtime_error("the icon has no colour bitmap");
    IconPicture picture;
    picture.width = size.bmWidth;
    picture.height = size.bmHeight;
    const auto count = static_cast<std::size_t>(size.bmWidth) * static_cast<std::size_t>(size.bmHeight);
    picture.rgb.resize(count);
    std::vector<std::uint32_t> maskPixels(count);
    const UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    BITMAPINFO format{};
    format.bmiHeader = {sizeof format.bmiHeader, size.bmWidth, -size.bmHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    // Both read as 32-bit pixels: the mask's set bits come out white.
    if (GetDIBits(dc.get(), colour.get(), 0, static_cast<UINT>(size.bmHeight), picture.rgb.data(), &format,
                  DIB_RGB_COLORS) != size.bmHeight ||
        GetDIBits(dc.get(), mask.get(), 0, static_cast<UINT>(size.bmHeight), maskPixels.data(), &format,
                  DIB_RGB_COLORS) != size.bmHeight)
        throw std::runtime_error("cannot read the icon's bitmaps");
    // Drops the top byte, which may hold alpha: 0xFF123456 becomes 0x123456.
    for (std::uint32_t& rgb : picture.rgb)
        rgb &= 0xFFFFFF;
    for (std::uint32_t bit : maskPixels)
        picture.transparent.push_back((bit & 0xFFFFFF) != 0);
    return picture;
}

}  // namespace testing_support
