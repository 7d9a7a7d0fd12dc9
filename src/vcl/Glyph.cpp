#include "vcl/Glyph.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/Dpi.h"
#include "platform/Errors.h"
#include "vcl/PictureScaling.h"

namespace {

BITMAPINFO TopDown32BitFormat(int width, int height)
{
    BITMAPINFO format{};
    // The negative height puts the top row first in memory.
    format.bmiHeader = {sizeof format.bmiHeader, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    return format;
}

// The bitmap's pixels, the transparent colour's left out.
Picture ReadPicture(HBITMAP bitmap, COLORREF transparent)
{
    BITMAP info{};
    GetObjectW(bitmap, sizeof info, &info);
    std::vector<std::uint32_t> rgb(static_cast<std::size_t>(info.bmWidth) * static_cast<std::size_t>(info.bmHeight));
    BITMAPINFO format = TopDown32BitFormat(info.bmWidth, info.bmHeight);
    const UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    if (!dc || GetDIBits(dc.get(), bitmap, 0, static_cast<UINT>(info.bmHeight), rgb.data(), &format, DIB_RGB_COLORS) !=
                   info.bmHeight)
        throw EInvalidGraphic(L"Bitmap image is not valid");
    // A 32-bit DIB pixel is 0x00RRGGBB; a COLORREF is 0x00BBGGRR.
    const std::uint32_t key = GetRValue(transparent) << 16 | GetGValue(transparent) << 8 | GetBValue(transparent);
    return KeyedPicture(info.bmWidth, info.bmHeight, rgb, key);
}

// A resource's name, as the wide calls take it; the program's resource names are plain ASCII.
std::wstring WideResourceName(const char* name)
{
    return std::wstring(name, name + std::strlen(name));
}

UniqueBitmap PremultipliedBitmap(const Picture& picture)
{
    BITMAPINFO format = TopDown32BitFormat(picture.width, picture.height);
    void* bits = nullptr;
    UniqueBitmap bitmap(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap)
        throw Exception(L"Out of system resources");
    // One copy is enough because rows of 32-bit pixels need no padding.
    std::memcpy(bits, picture.pixels.data(), picture.pixels.size() * sizeof picture.pixels[0]);
    return bitmap;
}

}  // namespace

TGlyph::TGlyph(const char* resource, int count)
    : bitmap_(static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), WideResourceName(resource).c_str(),
                                              IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION))),
      count_(count)
{
    if (!bitmap_)
        return;
    BITMAP info{};
    GetObjectW(bitmap_.get(), sizeof info, &info);
    pictureWidth_ = width_ = info.bmWidth / count;
    pictureHeight_ = height_ = info.bmHeight;
    UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    ScopedSelectObject selected(dc.get(), bitmap_.get());
    transparent_ = GetPixel(dc.get(), 0, height_ - 1);
}

void TGlyph::ScaleTo(int dpi)
{
    if (!bitmap_ || dpi == dpi_)
        return;
    if (dpi == kDesignDpi) {
        scaled_.reset();
        width_ = pictureWidth_;
        height_ = pictureHeight_;
        dpi_ = dpi;
        return;
    }
    const int width = ScaledLength(pictureWidth_, dpi);
    const int height = ScaledLength(pictureHeight_, dpi);
    // Scaling starts from the loaded bitmap each time, so repeated DPI changes do not add up their
    // blur. The members change only once this has succeeded: if it throws, the old pictures, size
    // and DPI still agree.
    scaled_ = PremultipliedBitmap(ScaleStrip(ReadPicture(bitmap_.get(), transparent_), count_, width, height));
    width_ = width;
    height_ = height;
    dpi_ = dpi;
}

void TGlyph::Draw(HDC dc, int x, int y, int index) const
{
    if (!bitmap_)
        return;
    UniqueMemoryDc source(CreateCompatibleDC(dc));
    if (scaled_) {
        ScopedSelectObject selected(source.get(), scaled_.get());
        // gdi32's own form of AlphaBlend, like GdiTransparentBlt below: no msimg32 to load at start-up.
        const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        // Pictures 16 wide are 24 wide at 144 dpi, so index 2 starts at x = 48.
        GdiAlphaBlend(dc, x, y, width_, height_, source.get(), index * width_, 0, width_, height_, blend);
        return;
    }
    ScopedSelectObject selected(source.get(), bitmap_.get());
    // gdi32's own form: msimg32's TransparentBlt is the same call, in one more DLL to load at start-up.
    GdiTransparentBlt(dc, x, y, width_, height_, source.get(), index * width_, 0, width_, height_, transparent_);
}
