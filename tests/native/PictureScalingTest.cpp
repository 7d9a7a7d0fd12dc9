// The scaling of small pictures for screens of more than 96 dpi: the same size is the picture itself,
// flat areas stay flat, edges turn smooth instead of blocky, see-through pixels fade an edge without
// lending it their colour, and the pictures of a strip are scaled apart.
#include "platform/Errors.h"
#include "vcl/PictureScaling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace {

constexpr std::uint32_t kMagenta = 0xFF00FF;  // the see-through colour of the program's pictures

std::uint32_t Alpha(std::uint32_t pixel)
{
    return pixel >> 24;
}
std::uint32_t Red(std::uint32_t pixel)
{
    return pixel >> 16 & 0xFF;
}
std::uint32_t Green(std::uint32_t pixel)
{
    return pixel >> 8 & 0xFF;
}
std::uint32_t Blue(std::uint32_t pixel)
{
    return pixel & 0xFF;
}

Picture Filled(int width, int height, const std::function<std::uint32_t(int, int)>& pixel)
{
    Picture picture{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.pixels.push_back(pixel(x, y));
    return picture;
}

// Opaque pixels of many colours, every fifth one transparent.
Picture Varied(int width, int height)
{
    return Filled(width, height, [](int x, int y) {
        if ((x * 3 + y * 7) % 5 == 0)
            return kTransparentPixel;
        return OpaquePixel(static_cast<std::uint8_t>(x * 37 + y * 11), static_cast<std::uint8_t>(x * y * 13 + 5),
                           static_cast<std::uint8_t>(255 - x * 19 - y * 3));
    });
}

Picture Columns(const Picture& picture, int left, int width)
{
    return Filled(width, picture.height, [&](int x, int y) { return picture.At(left + x, y); });
}

// The program's sizes: 16 and 11 pixels at 120, 144 and 192 dpi (MulDiv(size, dpi, 96)).
struct SizeCase {
    int width;
    int height;
    int scaledWidth;
    int scaledHeight;
};
const SizeCase kScreenSizes[] = {
    {16, 16, 20, 20}, {16, 16, 24, 24}, {16, 16, 32, 32}, {16, 11, 20, 14}, {16, 11, 24, 17}, {16, 11, 32, 22},
};

TEST(PictureScaling, TheKeyColourBecomesTransparentAndTheRestOpaque)
{
    // The fourth byte of a 32-bit read is noise: it neither hides a pixel nor shows in the colour.
    const std::vector<std::uint32_t> rgb = {kMagenta, 0x123456, 0xAAFF00FF, 0x00FF00FE, 0x000000, 0x77FFFFFF};
    const Picture picture = KeyedPicture(3, 2, rgb, kMagenta);
    const std::vector<std::uint32_t> expected = {
        kTransparentPixel, OpaquePixel(0x12, 0x34, 0x56), kTransparentPixel, 0xFFFF00FE, 0xFF000000, 0xFFFFFFFF};
    EXPECT_EQ(picture.width, 3);
    EXPECT_EQ(picture.height, 2);
    EXPECT_EQ(picture.pixels, expected);
}

TEST(PictureScaling, TheSameSizeGivesThePictureBackExactly)
{
    for (auto [width, height] : {std::pair{1, 1}, {16, 16}, {16, 11}, {7, 3}, {3, 9}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        const Picture picture = Varied(width, height);
        EXPECT_EQ(ScalePicture(picture, width, height), picture);
    }
    const Picture strip = Varied(32, 16);
    EXPECT_EQ(ScaleStrip(strip, 2, 16, 16), strip);
}

TEST(PictureScaling, ThePictureHasTheSizeAsked)
{
    const SizeCase others[] = {{1, 1, 3, 5}, {5, 3, 2, 1}, {16, 16, 16, 11}, {2, 7, 7, 2}};
    std::vector<SizeCase> cases(std::begin(kScreenSizes), std::end(kScreenSizes));
    cases.insert(cases.end(), std::begin(others), std::end(others));
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " to " << c.scaledWidth << " x "
                                        << c.scaledHeight);
        const Picture scaled = ScalePicture(Varied(c.width, c.height), c.scaledWidth, c.scaledHeight);
        EXPECT_EQ(scaled.width, c.scaledWidth);
        EXPECT_EQ(scaled.height, c.scaledHeight);
        EXPECT_EQ(scaled.pixels.size(), static_cast<std::size_t>(c.scaledWidth * c.scaledHeight));
        const Picture strip = ScaleStrip(Varied(3 * c.width, c.height), 3, c.scaledWidth, c.scaledHeight);
        EXPECT_EQ(strip.width, 3 * c.scaledWidth);
        EXPECT_EQ(strip.height, c.scaledHeight);
        EXPECT_EQ(strip.pixels.size(), static_cast<std::size_t>(3 * c.scaledWidth * c.scaledHeight));
    }
}

TEST(PictureScaling, AFlatPictureStaysFlat)
{
    for (const SizeCase& c : kScreenSizes) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " to " << c.scaledWidth << " x "
                                        << c.scaledHeight);
        const std::uint32_t colour = OpaquePixel(10, 200, 77);
        const Picture flat = Filled(c.width, c.height, [&](int, int) { return colour; });
        const Picture scaled = ScalePicture(flat, c.scaledWidth, c.scaledHeight);
        EXPECT_EQ(std::count(scaled.pixels.begin(), scaled.pixels.end(), colour),
                  static_cast<std::ptrdiff_t>(scaled.pixels.size()));
    }
}

TEST(PictureScaling, EveryPixelIsAPremultipliedColour)
{
    for (const SizeCase& c : kScreenSizes) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " to " << c.scaledWidth << " x "
                                        << c.scaledHeight);
        const Picture scaled = ScalePicture(Varied(c.width, c.height), c.scaledWidth, c.scaledHeight);
        int partlyTransparent = 0;
        for (std::uint32_t pixel : scaled.pixels) {
            EXPECT_LE(Red(pixel), Alpha(pixel));
            EXPECT_LE(Green(pixel), Alpha(pixel));
            EXPECT_LE(Blue(pixel), Alpha(pixel));
            partlyTransparent += Alpha(pixel) > 0 && Alpha(pixel) < 255;
        }
        EXPECT_GT(partlyTransparent, 0);
    }
}

// Black and white shapes at twice their size: each row and column runs through greys between the two,
// in order, and no pixel beside the edge becomes a 2 x 2 block of one colour.
TEST(PictureScaling, AHardEdgeTurnsIntoGreysAtTwiceTheSize)
{
    struct Shape {
        const char* name;
        int width;
        int height;
        std::function<bool(int, int)> black;
    };
    const Shape shapes[] = {
        {"upright edge", 8, 4, [](int x, int) { return x < 4; }},
        {"level edge", 5, 6, [](int, int y) { return y >= 3; }},
        {"square", 8, 8, [](int x, int y) { return x >= 2 && x < 5 && y >= 3 && y < 6; }},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const Picture source = Filled(shape.width, shape.height, [&](int x, int y) {
            return shape.black(x, y) ? OpaquePixel(0, 0, 0) : OpaquePixel(255, 255, 255);
        });
        const Picture scaled = ScalePicture(source, 2 * shape.width, 2 * shape.height);
        int greys = 0;
        for (std::uint32_t pixel : scaled.pixels) {
            ASSERT_EQ(Alpha(pixel), 255u);
            ASSERT_EQ(Red(pixel), Green(pixel));
            ASSERT_EQ(Red(pixel), Blue(pixel));
            greys += Red(pixel) > 0 && Red(pixel) < 255;
        }
        EXPECT_GT(greys, 0);
        for (int y = 0; y < source.height; ++y)
            for (int x = 0; x < source.width; ++x) {
                const bool besideTheEdge = (x > 0 && source.At(x - 1, y) != source.At(x, y)) ||
                                           (x + 1 < source.width && source.At(x + 1, y) != source.At(x, y)) ||
                                           (y > 0 && source.At(x, y - 1) != source.At(x, y)) ||
                                           (y + 1 < source.height && source.At(x, y + 1) != source.At(x, y));
                if (!besideTheEdge)
                    continue;
                const std::uint32_t corner = scaled.At(2 * x, 2 * y);
                EXPECT_FALSE(scaled.At(2 * x + 1, 2 * y) == corner && scaled.At(2 * x, 2 * y + 1) == corner &&
                             scaled.At(2 * x + 1, 2 * y + 1) == corner)
                    << "a block of one colour for the source pixel at " << x << ", " << y;
            }
    }
    // The upright edge, row by row: from black to white without turning back, the same greys mirrored
    // on the two sides (the samples sit at the pixels' centres).
    const Picture edge = ScalePicture(
        Filled(8, 4, [](int x, int) { return x < 4 ? OpaquePixel(0, 0, 0) : OpaquePixel(255, 255, 255); }), 16, 8);
    for (int y = 0; y < edge.height; ++y) {
        EXPECT_EQ(Red(edge.At(0, y)), 0u);
        EXPECT_EQ(Red(edge.At(15, y)), 255u);
        for (int x = 0; x < edge.width; ++x) {
            if (x > 0) {
                EXPECT_LE(Red(edge.At(x - 1, y)), Red(edge.At(x, y))) << x << ", " << y;
            }
            EXPECT_EQ(Red(edge.At(x, y)) + Red(edge.At(15 - x, y)), 255u) << x << ", " << y;
        }
    }
}

// A red pixel, and a red square, among the see-through magenta ones: wherever anything shows it is
// red, never tinted by the magenta, and its alpha falls off with the distance from the red.
TEST(PictureScaling, ARedPixelAmongTransparentOnesFadesOutStillRed)
{
    struct Source {
        const char* name;
        int size;
        int redFrom;
        int redTo;
    };
    const Source sources[] = {{"one pixel", 5, 2, 3}, {"square", 7, 2, 5}};
    for (const Source& source : sources)
        for (int scaledSize : {source.size * 5 / 4, source.size * 3 / 2, source.size * 2}) {
            SCOPED_TRACE(testing::Message() << source.name << " to " << scaledSize);
            std::vector<std::uint32_t> rgb;
            for (int y = 0; y < source.size; ++y)
                for (int x = 0; x < source.size; ++x) {
                    const bool red = x >= source.redFrom && x < source.redTo && y >= source.redFrom && y < source.redTo;
                    rgb.push_back(red ? 0xFF0000 : kMagenta);
                }
            const Picture scaled =
                ScalePicture(KeyedPicture(source.size, source.size, rgb, kMagenta), scaledSize, scaledSize);

            // Premultiplied red: the red equals the alpha, green and blue stay nothing.
            for (std::uint32_t pixel : scaled.pixels)
                ASSERT_EQ(pixel, Alpha(pixel) << 24 | Alpha(pixel) << 16) << std::hex << pixel;
            EXPECT_EQ(scaled.At(0, 0), kTransparentPixel);
            EXPECT_EQ(scaled.At(scaledSize - 1, scaledSize - 1), kTransparentPixel);
            const auto peak = std::max_element(scaled.pixels.begin(), scaled.pixels.end());
            const int peakX = static_cast<int>(peak - scaled.pixels.begin()) % scaledSize;
            const int peakY = static_cast<int>(peak - scaled.pixels.begin()) / scaledSize;
            EXPECT_GT(Alpha(*peak), 0u);
            if (source.redTo - source.redFrom > 1) {
                EXPECT_EQ(Alpha(*peak), 255u);
            }
            // Away from the brightest pixel along its row and its column the alpha only falls, through
            // values between none and full.
            int partlyTransparent = 0;
            for (int x = 0; x < scaledSize; ++x) {
                const int inward = x < peakX ? x + 1 : x - 1;
                if (x != peakX) {
                    EXPECT_LE(Alpha(scaled.At(x, peakY)), Alpha(scaled.At(inward, peakY))) << x;
                }
                partlyTransparent += Alpha(scaled.At(x, peakY)) > 0 && Alpha(scaled.At(x, peakY)) < 255;
            }
            for (int y = 0; y < scaledSize; ++y) {
                const int inward = y < peakY ? y + 1 : y - 1;
                if (y != peakY) {
                    EXPECT_LE(Alpha(scaled.At(peakX, y)), Alpha(scaled.At(peakX, inward))) << y;
                }
            }
            EXPECT_GT(partlyTransparent, 0);
        }
}

TEST(PictureScaling, EachPictureOfAStripIsScaledOnItsOwn)
{
    // Side by side, white and black stay white and black up to their common border; a red picture
    // beside a see-through one keeps its full alpha there.
    struct Pair {
        const char* name;
        std::uint32_t left;
        std::uint32_t right;
    };
    const Pair pairs[] = {
        {"white and black", OpaquePixel(255, 255, 255), OpaquePixel(0, 0, 0)},
        {"red and transparent", OpaquePixel(255, 0, 0), kTransparentPixel},
        {"transparent and blue", kTransparentPixel, OpaquePixel(0, 0, 255)},
    };
    for (const Pair& pair : pairs)
        for (const SizeCase& c : kScreenSizes) {
            SCOPED_TRACE(testing::Message() << pair.name << ", " << c.width << " x " << c.height << " to "
                                            << c.scaledWidth << " x " << c.scaledHeight);
            const Picture strip =
                Filled(2 * c.width, c.height, [&](int x, int) { return x < c.width ? pair.left : pair.right; });
            const Picture scaled = ScaleStrip(strip, 2, c.scaledWidth, c.scaledHeight);
            for (int y = 0; y < scaled.height; ++y)
                for (int x = 0; x < scaled.width; ++x)
                    ASSERT_EQ(scaled.At(x, y), x < c.scaledWidth ? pair.left : pair.right) << x << ", " << y;
        }
    // Pictures of many colours: each part of the scaled strip is its own picture scaled alone.
    for (const SizeCase& c : kScreenSizes) {
        SCOPED_TRACE(testing::Message() << "varied, " << c.width << " x " << c.height);
        const Picture strip = Varied(3 * c.width, c.height);
        const Picture scaled = ScaleStrip(strip, 3, c.scaledWidth, c.scaledHeight);
        for (int index = 0; index < 3; ++index)
            EXPECT_EQ(Columns(scaled, index * c.scaledWidth, c.scaledWidth),
                      ScalePicture(Columns(strip, index * c.width, c.width), c.scaledWidth, c.scaledHeight))
                << "picture " << index;
    }
}

TEST(PictureScaling, SizesThatDoNotFitAreRefused)
{
    const Picture picture = Varied(6, 4);
    // clang-format off
    const std::vector<std::function<void()>> calls = {
        [&] { ScalePicture(picture, 0, 4); },
        [&] { ScalePicture(picture, 6, -1); },
        [&] { ScalePicture(Picture{}, 6, 4); },
        [&] { ScalePicture(Picture{6, 4, std::vector<std::uint32_t>(23)}, 6, 4); },
        [&] { ScaleStrip(picture, 4, 2, 4); },  // 6 columns are not 4 pictures
        [&] { ScaleStrip(picture, 0, 2, 4); },
        [&] { KeyedPicture(2, 2, std::vector<std::uint32_t>(3), kMagenta); },
        [&] { KeyedPicture(0, 2, {}, kMagenta); },
        // Past 1024 pixels a side the weighted sums would no longer fit in 32 bits.
        [&] { ScalePicture(picture, 1025, 4); },
        [&] { ScalePicture(Picture{1025, 1, std::vector<std::uint32_t>(1025)}, 6, 4); },
    };
    // clang-format on
    for (std::size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "call " << i);
        try {
            calls[i]();
            ADD_FAILURE() << "no error";
        } catch (const EInvalidGraphic& error) {
            EXPECT_EQ(error.Message(), L"Bitmap image is not valid");
        }
    }
}

}  // namespace
