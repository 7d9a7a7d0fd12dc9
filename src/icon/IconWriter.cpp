#include "icon/IconWriter.h"

#include "icon/IcoFormat.h"
#include "platform/Errors.h"
#include "platform/Handles.h"

#include <cstddef>

namespace {

// A bitmap header followed by a colour table of N entries.
template <std::size_t N>
struct BitmapInfoWithColours {
    BITMAPINFOHEADER header;
    RGBQUAD colours[N];
};

template <std::size_t N>
BitmapInfoWithColours<N> DibFormat(LONG width, LONG height, WORD bitCount)
{
    BitmapInfoWithColours<N> info{};
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    info.header.biWidth = width;
    info.header.biHeight = height;  // positive: rows from the bottom up
    info.header.biPlanes = 1;
    info.header.biBitCount = bitCount;
    info.header.biCompression = BI_RGB;
    info.header.biClrUsed = N;
    return info;
}

// Reads all rows of `bitmap` in the format `info` gives into `bits`. A failed read leaves them as they are.
template <std::size_t N>
void ReadBits(HDC dc, HBITMAP bitmap, BitmapInfoWithColours<N>& info, std::vector<std::uint8_t>& bits)
{
    ::GetDIBits(dc, bitmap, 0, static_cast<UINT>(info.header.biHeight), bits.data(),
                reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
}

}  // namespace

std::vector<std::uint8_t> WriteIconFile(HICON icon)
{
    ICONINFO iconInfo{};
    if (!::GetIconInfo(icon, &iconInfo))
        throw EInvalidGraphic(L"Bitmap image is not valid");
    // Both bitmaps are copies made for us.
    const UniqueBitmap colour(iconInfo.hbmColor);
    const UniqueBitmap mask(iconInfo.hbmMask);
    if (!colour)
        throw EInvalidGraphic(L"Bitmap image is not valid");

    BITMAP size{};
    ::GetObjectW(colour.get(), sizeof(size), &size);
    const LONG width = size.bmWidth;
    const LONG height = size.bmHeight;
    if (!IsEncodableIconSize(width, height))
        throw EInvalidGraphic(L"Bitmap image is not valid");

    std::vector<std::uint8_t> colourBits(static_cast<std::size_t>(ColourBitsSize(width, height)));
    std::vector<std::uint8_t> maskBits(static_cast<std::size_t>(MaskBitsSize(width, height)));
    {
        // A memory DC keeps its default palette: the colours are read as plain RGB.
        const UniqueMemoryDc dc(::CreateCompatibleDC(nullptr));

        // The table given is the one the file holds; the platform maps the pixels to its own default
        // 16-colour palette, the same colours in the same order.
        auto colourFormat = DibFormat<16>(width, height, 4);
        for (std::size_t i = 0; i < kStandardPalette.size(); ++i)
            colourFormat.colours[i] = {kStandardPalette[i].blue, kStandardPalette[i].green, kStandardPalette[i].red, 0};
        ReadBits(dc.get(), colour.get(), colourFormat, colourBits);

        auto maskFormat = DibFormat<2>(width, height, 1);
        maskFormat.colours[1] = {255, 255, 255, 0};
        ReadBits(dc.get(), mask.get(), maskFormat, maskBits);
    }
    return EncodeIcoFile(width, height, colourBits, maskBits);
}
