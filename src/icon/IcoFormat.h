// The ICO file format, as the program writes and reads it: the encoder of a one-image, 16-colour icon
// file, the standard 16-colour palette, and the reader of an icon file's directory. Plain C++ on bytes,
// free of the platform's headers, so that it is also checked on the host with the sanitizers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct PaletteColour {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

// Laid out by hand, as tables.
// clang-format off
// The standard 16-colour palette, in the order of the colour indices that 4-bit pixels hold.
inline constexpr std::array<PaletteColour, 16> kStandardPalette{{
    {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
    {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {128, 128, 128},
    {192, 192, 192}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
}};

// Layout of the file the encoder writes.
inline constexpr std::size_t kIcoHeaderSize = 6;
inline constexpr std::size_t kIcoEntrySize = 16;
inline constexpr std::size_t kIcoImageOffset = kIcoHeaderSize + kIcoEntrySize;  // 22
inline constexpr std::size_t kBitmapHeaderSize = 40;
inline constexpr std::size_t kColourTableSize = 16 * 4;
inline constexpr std::size_t kImageHeadersSize = kBitmapHeaderSize + kColourTableSize;  // 104
inline constexpr std::size_t kIcoBitsOffset = kIcoImageOffset + kImageHeadersSize;      // 126

// Bytes of one row of pixels, padded to a multiple of 4 bytes, at 4 and at 1 bit per pixel.
constexpr std::uint64_t ColourRowSize(std::uint32_t width)
{
    return (4 * std::uint64_t{width} + 31) / 32 * 4;
}
constexpr std::uint64_t MaskRowSize(std::uint32_t width)
{
    return (std::uint64_t{width} + 31) / 32 * 4;
}

// clang-format on

// The colour bits (C) and the mask bits (M) of a width x height image. Exact for any 32-bit sizes.
constexpr std::uint64_t ColourBitsSize(std::uint32_t width, std::uint32_t height)
{
    return ColourRowSize(width) * height;
}
constexpr std::uint64_t MaskBitsSize(std::uint32_t width, std::uint32_t height)
{
    return MaskRowSize(width) * height;
}

// Whether an icon of this size can be written: width and height positive, the doubled height within the
// image header's signed 32-bit field, the image size (104 + C + M) within 32 bits, and the whole file
// within what a byte vector of this machine can hold.
bool IsEncodableIconSize(std::int64_t width, std::int64_t height);

// The complete bytes of an ICO file holding one width x height image of 16 colours: the colour bits
// (4 bits per pixel) and the mask bits (1 bit per pixel, 1 = transparent), each with its rows from the
// bottom up, each row padded to 4 bytes, exactly C and M bytes long.
// Raises EInvalidGraphic("Bitmap image is not valid") when the size cannot be written or the bits do
// not have the lengths of that size.
std::vector<std::uint8_t> EncodeIcoFile(std::int64_t width, std::int64_t height,
                                        std::span<const std::uint8_t> colourBits,
                                        std::span<const std::uint8_t> maskBits);

// One image of an icon file's directory, as its entry says.
struct IcoEntry {
    int width;                 // 1..256; a 0 in the file stands for 256
    int height;                // 1..256, likewise
    std::uint8_t colourCount;  // 0 for 256 colours or more
    std::uint16_t planes;
    std::uint16_t bitCount;
    std::uint32_t byteSize;  // bytes of the image's data
    std::uint32_t offset;    // where they start in the file
};

// Reads the header and the directory of an icon file. Nothing when the bytes are not an icon file: the
// header is short or not that of an icon (reserved 0, type 1), the count is 0, the directory does not fit
// in the bytes, or an image's data is empty, starts inside the header or directory, or runs past the end.
// Every entry returned describes bytes that lie wholly inside the buffer.
std::optional<std::vector<IcoEntry>> ParseIcoFile(const std::uint8_t* data, std::size_t size);
inline std::optional<std::vector<IcoEntry>> ParseIcoFile(std::span<const std::uint8_t> bytes)
{
    return ParseIcoFile(bytes.data(), bytes.size());
}

// The index of the entry to load for a wanted size: the first whose width and height are exactly those
// wanted, else the first of the largest area. Nothing for an empty directory.
std::optional<std::size_t> ChooseIcoEntry(std::span<const IcoEntry> entries, int wantedWidth, int wantedHeight);
