// The ICO file of several 32-bit images, as Windows Vista and later write them: each image a bitmap of
// blue, green, red and alpha bytes with an AND mask for readers that know no alpha, or, for the large
// 256-pixel image, the bytes of a PNG file. Plain C++ on bytes, free of the platform's headers.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

// The sizes a full-colour icon file holds, and the one stored as PNG (its directory entry says 0 x 0).
inline constexpr int kFullColourIconSizes[] = {16, 32, 48, 256};
inline constexpr int kPngStoredIconSize = 256;

// One image of the file, width x height pixels. Its pixels (4 bytes each, blue, green, red, straight
// alpha, top row first) are stored as a bitmap; where `png` holds bytes, those are stored instead, as
// they are, and `bgra` is not read.
struct IcoImage {
    int width = 0;
    int height = 0;
    std::span<const std::uint8_t> bgra;
    std::span<const std::uint8_t> png;
};

// Bytes of a bitmap image's pixels.
constexpr std::uint64_t BgraBitsSize(std::uint32_t width, std::uint32_t height)
{
    return std::uint64_t{width} * 4 * height;  // 32-bit rows need no padding
}

// Whether an icon file's directory can name an image of this size: 1 to 256 pixels each way.
bool IsIconImageSize(std::int64_t width, std::int64_t height);

// The complete bytes of an ICO file holding the images in the order given. A bitmap image is a 40-byte
// header (its height doubled: colour rows and mask rows), its pixels with the bottom row first, and a
// mask of one bit a pixel, 1 where alpha is 0, rows from the bottom up, each padded to 4 bytes.
// Raises EInvalidGraphic("Bitmap image is not valid") for no images, more than a directory holds, a size
// outside 1..256, pixels not of the image's size, PNG bytes without the PNG signature, or a file past
// 4 GB.
std::vector<std::uint8_t> EncodeFullColourIcoFile(std::span<const IcoImage> images);
