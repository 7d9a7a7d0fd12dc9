#include "icon/IconPixels.h"

#include "platform/Errors.h"
#include "platform/Handles.h"

#include <cstdint>

namespace {

[[noreturn]] void NotValid()
{
    throw EInvalidGraphic(L"Bitmap image is not valid");
}

// All rows of `bitmap` as 32-bit pixels, top row first: a 1-bit mask comes out white where its bits
// are set.
std::vector<std::uint8_t> ReadTopDown32(HDC dc, HBITMAP bitmap, LONG width, LONG height)
{
    std::vector<std::uint8_t> pixels(4 * static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;  // negative: rows from the top down
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    if (::GetDIBits(dc, bitmap, 0, static_cast<UINT>(height), pixels.data(), &format, DIB_RGB_COLORS) != height)
        NotValid();
    return pixels;
}

}  // namespace

BgraImage ReadIconPixels(HICON icon)
{
    ICONINFO iconInfo{};
    if (!icon || !::GetIconInfo(icon, &iconInfo))
        NotValid();
    // Both bitmaps are copies made for us.
    const UniqueBitmap colour(iconInfo.hbmColor);
    const UniqueBitmap mask(iconInfo.hbmMask);
    BITMAP size{};
    if (!colour || !mask || !::GetObjectW(colour.get(), sizeof(size), &size) || size.bmWidth <= 0 || size.bmHeight <= 0)
        NotValid();

    // A memory DC keeps its default palette: the colours are read as plain RGB.
    const UniqueMemoryDc dc(::CreateCompatibleDC(nullptr));
    BgraImage image{size.bmWidth, size.bmHeight, ReadTopDown32(dc.get(), colour.get(), size.bmWidth, size.bmHeight)};
    // An image with an alpha channel carries its own opacity: the mask is read only for one without.
    if (HasAlpha(image))
        return image;
    const std::vector<std::uint8_t> maskPixels = ReadTopDown32(dc.get(), mask.get(), size.bmWidth, size.bmHeight);
    std::vector<bool> transparent(maskPixels.size() / 4);
    for (std::size_t i = 0; i < transparent.size(); ++i)
        transparent[i] = maskPixels[4 * i] != 0;
    TakeOpacityFromMaskWhenNoAlpha(image, transparent);
    return image;
}
