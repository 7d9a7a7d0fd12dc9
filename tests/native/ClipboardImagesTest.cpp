// The clipboard's bitmaps of an icon, read back by their headers' own fields: the version 5 header
// with its masks and straight alpha, and the 24-bit bitmap blended over a background, rows padded.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "icon/ClipboardImages.h"

namespace {

std::uint32_t U32(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// 3 x 2: the top row opaque red, green, blue; the bottom row clear, half and opaque white.
BgraImage Sample()
{
    return {3, 2, {0,   0,   255, 255, 0,   255, 0,   255, 255, 0,   0,   255,  //
                   255, 255, 255, 0,   255, 255, 255, 128, 255, 255, 255, 255}};
}

TEST(ClipboardImages, DibV5HoldsTheVersion5HeaderWithItsMasksAndTheRowsBottomFirst)
{
    const std::vector<std::uint8_t> bytes = DibV5Bytes(Sample());
    ASSERT_EQ(bytes.size(), 124u + 3 * 2 * 4);
    EXPECT_EQ(U32(bytes, 0), 124u);
    EXPECT_EQ(U32(bytes, 4), 3u);
    EXPECT_EQ(U32(bytes, 8), 2u);  // positive: bottom row first
    EXPECT_EQ(bytes[12] | bytes[13] << 8, 1);
    EXPECT_EQ(bytes[14] | bytes[15] << 8, 32);
    EXPECT_EQ(U32(bytes, 16), 3u);  // BI_BITFIELDS
    EXPECT_EQ(U32(bytes, 20), 24u);
    EXPECT_EQ(U32(bytes, 40), 0x00FF0000u);
    EXPECT_EQ(U32(bytes, 44), 0x0000FF00u);
    EXPECT_EQ(U32(bytes, 48), 0x000000FFu);
    EXPECT_EQ(U32(bytes, 52), 0xFF000000u);
    EXPECT_EQ(U32(bytes, 56), 0x73524742u);  // sRGB
    const std::vector<std::uint8_t> rows(bytes.begin() + 124, bytes.end());
    const std::vector<std::uint8_t> expected{255, 255, 255, 0,   255, 255, 255, 128, 255, 255, 255, 255,  //
                                             0,   0,   255, 255, 0,   255, 0,   255, 255, 0,   0,   255};
    EXPECT_EQ(rows, expected);
}

TEST(ClipboardImages, DibIsBlendedOverTheBackgroundInPaddedRowsOf24Bits)
{
    const std::vector<std::uint8_t> bytes = DibOverBackground(Sample(), Rgb{0, 0, 0});
    ASSERT_EQ(bytes.size(), 40u + 2 * 12);  // 9 bytes a row, padded to 12
    EXPECT_EQ(U32(bytes, 0), 40u);
    EXPECT_EQ(U32(bytes, 8), 2u);
    EXPECT_EQ(bytes[14], 24);
    EXPECT_EQ(U32(bytes, 16), 0u);  // BI_RGB
    const std::vector<std::uint8_t> rows(bytes.begin() + 40, bytes.end());
    const std::vector<std::uint8_t> expected{0, 0, 0,   128, 128, 128, 255, 255, 255, 0, 0, 0,  //
                                             0, 0, 255, 0,   255, 0,   255, 0,   0,   0, 0, 0};
    EXPECT_EQ(rows, expected);
}

}  // namespace
