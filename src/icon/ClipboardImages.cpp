/*
 * Lays a picture out as two kinds of bitmap in memory, a header and then the rows from the bottom
 * up. Both share the first header fields; the 32-bit form completes them with masks and colour
 * space and copies whole rows, while the 24-bit form blends each pixel with a background and pads
 * each row.
 */
#include "icon/ClipboardImages.h"

#include <cstddef>

#include "icon/LittleEndianWriter.h"

namespace {

constexpr std::uint32_t kBitFields = 3;      // BI_BITFIELDS
constexpr std::uint32_t kRgb = 0;            // BI_RGB
constexpr std::uint32_t kSrgb = 0x73524742;  // LCS_sRGB, 'sRGB'
constexpr std::uint32_t kImagesIntent = 4;   // LCS_GM_IMAGES

// A row's bytes padded to a multiple of four, as bitmaps lay rows out.
std::uint32_t RowBytes(int width, int bitsPerPixel)
{
    // Rounds the bits up to whole 32-bit words: width 5 at 24 bits is 120 bits, (120 + 31) / 32 =
    // 4 words, so 16 bytes.
    return (static_cast<std::uint32_t>(width) * static_cast<std::uint32_t>(bitsPerPixel) + 31) / 32 * 4;
}

// Writes 40 bytes whatever the size says; a caller that passes 124 must write the other 84 itself.
void WriteInfoHeader(LittleEndianWriter& out, std::uint32_t size, const BgraImage& image, int bitsPerPixel,
                     std::uint32_t compression)
{
    out.U32(size);
    out.U32(static_cast<std::uint32_t>(image.width));
    out.U32(static_cast<std::uint32_t>(image.height));  // positive: the bottom row first
    out.U16(1);                                         // planes
    out.U16(static_cast<std::uint32_t>(bitsPerPixel));
    out.U32(compression);
    out.U32(RowBytes(image.width, bitsPerPixel) * static_cast<std::uint32_t>(image.height));
    out.U32(3780);  // 96 pixels an inch, in pixels a metre
    out.U32(3780);
    out.U32(0);  // no colour table
    out.U32(0);
}

const std::uint8_t* PixelAt(const BgraImage& image, int x, int y)
{
    return &image.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                          static_cast<std::size_t>(x)) *
                         4];
}

std::uint8_t Over(std::uint8_t colour, std::uint8_t alpha, std::uint8_t background)
{
    // Adding 127 rounds to the nearest value: 200 at alpha 128 over 100 is (25600 + 12700 + 127) /
    // 255 = 150. Alpha 255 gives exactly the colour, alpha 0 exactly the background.
    return static_cast<std::uint8_t>((colour * alpha + background * (255 - alpha) + 127) / 255);
}

}  // namespace

std::vector<std::uint8_t> DibV5Bytes(const BgraImage& image)
{
    std::vector<std::uint8_t> bytes;
    LittleEndianWriter out(bytes);
    WriteInfoHeader(out, 124, image, 32, kBitFields);
    // Read as little-endian numbers, these masks put blue in the first byte and alpha in the last,
    // the order BgraImage holds, so the rows below are copied unchanged.
    out.U32(0x00FF0000);  // red
    out.U32(0x0000FF00);  // green
    out.U32(0x000000FF);  // blue
    out.U32(0xFF000000);  // alpha
    out.U32(kSrgb);
    for (int i = 0; i < 9 + 3; ++i)  // the end points and gammas, unused for sRGB
        out.U32(0);
    out.U32(kImagesIntent);
    out.U32(0);  // no profile
    out.U32(0);
    out.U32(0);
    for (int y = image.height - 1; y >= 0; --y)
        out.Bytes({PixelAt(image, 0, y), static_cast<std::size_t>(image.width) * 4});
    return bytes;
}

std::vector<std::uint8_t> DibOverBackground(const BgraImage& image, Rgb background)
{
    std::vector<std::uint8_t> bytes;
    LittleEndianWriter out(bytes);
    WriteInfoHeader(out, 40, image, 24, kRgb);
    // Width 5 needs 16 - 15 = 1 byte of padding, width 4 needs 12 - 12 = 0.
    const std::uint32_t padding = RowBytes(image.width, 24) - static_cast<std::uint32_t>(image.width) * 3;
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* pixel = PixelAt(image, x, y);
            out.U8(Over(pixel[0], pixel[3], background.blue));
            out.U8(Over(pixel[1], pixel[3], background.green));
            out.U8(Over(pixel[2], pixel[3], background.red));
        }
        for (std::uint32_t i = 0; i < padding; ++i)
            out.U8(0);
    }
    return bytes;
}
