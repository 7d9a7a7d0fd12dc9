// The full-colour icon file on the host: the directory, the image headers, the pixel rows and the AND
// mask the encoder writes for sets of images, the PNG image stored as given, the sizes it refuses, and
// the rule that gives an icon without alpha the opacity of its mask.
#include "icon/BgraImage.h"
#include "icon/FullColourIco.h"
#include "icon/IcoFormat.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include "FileBytes.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

using file_bytes::Bytes;
using file_bytes::U16At;
using file_bytes::U32At;

// Pixels of distinct bytes, alpha 0 in a pattern (and in the last column) so that the mask has bits in
// every byte position, some alphas between 0 and 255.
Bytes Pixels(int width, int height, unsigned seed)
{
    Bytes bgra(4 * static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Rows lie top first with no padding between them: in an image 16 wide, pixel (2, 1)
            // begins at byte 4 * (1 * 16 + 2) = 72.
            const std::size_t i = 4 * (static_cast<std::size_t>(y) * width + x);
            // The casts wrap at 256. As 7 and 13 are odd, blue differs between all columns and
            // green between all rows of an image up to 256 by 256, so a pixel written to the wrong
            // place shows up in the comparison.
            bgra[i] = static_cast<std::uint8_t>(x * 7 + seed);
            bgra[i + 1] = static_cast<std::uint8_t>(y * 13 + seed);
            bgra[i + 2] = static_cast<std::uint8_t>(x * y + 3 * seed);
            // The 3 * y shifts the pattern from row to row, so mask rows in the wrong order are
            // noticed: with seed 1, row 0 is clear at x = 4, 9, 14 and row 1 at x = 1, 6, 11.
            const bool clear = (x + 3 * y + seed) % 5 == 0 || x == width - 1;
            // 128 stands for a half-transparent pixel, whose mask bit must stay clear just as it
            // does for 255.
            bgra[i + 3] = clear ? 0 : static_cast<std::uint8_t>(x % 3 == 0 ? 128 : 255);
        }
    return bgra;
}

// A PNG file's bytes as far as the encoder cares: the signature, then anything.
Bytes PngBytes(std::size_t size)
{
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // A size under 8 still gives the whole signature; the test that needs a shorter PNG cuts one
    // instead.
    for (std::size_t i = png.size(); i < size; ++i)
        png.push_back(static_cast<std::uint8_t>(i * 29 + 5));
    return png;
}

struct ImageShape {
    int width;
    int height;
    bool asPng;
};

// The name becomes the last part of the test's name, so it must be unique in the list and hold
// only letters and digits, or underscores.
struct ImageSetCase {
    const char* name;
    std::vector<ImageShape> images;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ImageSetCase; failures then show the case's name and not its raw bytes.
void PrintTo(const ImageSetCase& c, std::ostream* os)
{
    *os << c.name;
}

// Builds the encoder's input from the shapes of a case. The entries of images_ only view the bytes
// held by pixels_ and pngs_, so those two must stay unchanged while images_ is in use.
class FullColourLayout : public testing::TestWithParam<ImageSetCase> {
protected:
    void SetUp() override
    {
        unsigned seed = 1;
        for (const ImageShape& shape : GetParam().images) {
            // Each image gets an entry in both vectors, empty in the one that does not apply, so
            // one index serves pixels_, pngs_ and images_ alike.
            pixels_.push_back(shape.asPng ? Bytes() : Pixels(shape.width, shape.height, seed));
            pngs_.push_back(shape.asPng ? PngBytes(100 + seed * 17) : Bytes());
            ++seed;
        }
        for (std::size_t i = 0; i < GetParam().images.size(); ++i)
            images_.push_back({GetParam().images[i].width, GetParam().images[i].height, pixels_[i], pngs_[i]});
    }

    std::vector<Bytes> pixels_;
    std::vector<Bytes> pngs_;
    std::vector<IcoImage> images_;
};

// Checks one bitmap image at `offset`: its header, its rows bottom-up, its mask from the alpha.
void ExpectBitmapImage(const Bytes& file, std::size_t offset, int w, int h, const Bytes& bgra)
{
    EXPECT_EQ(U32At(file, offset), 40u);
    EXPECT_EQ(U32At(file, offset + 4), static_cast<std::uint32_t>(w));
    // The header's height counts the colour rows and the mask rows together: 32 for an image 16
    // high.
    EXPECT_EQ(U32At(file, offset + 8), static_cast<std::uint32_t>(2 * h)) << "the height is doubled";
    EXPECT_EQ(U16At(file, offset + 12), 1u);
    EXPECT_EQ(U16At(file, offset + 14), 32u);
    EXPECT_EQ(U32At(file, offset + 16), 0u);
    // This size covers the colour rows alone, without the mask: 4096 for 32 by 32.
    EXPECT_EQ(U32At(file, offset + 20), static_cast<std::uint32_t>(4 * w * h));
    for (std::size_t field = 24; field < 40; field += 4)
        EXPECT_EQ(U32At(file, offset + field), 0u) << "header field at " << field;
    const std::size_t colour = offset + 40;
    // A mask row has one bit per pixel, rounded up to whole groups of 4 bytes: 4 bytes for widths
    // 7 and 32, 8 bytes for width 33.
    const std::size_t maskRow = static_cast<std::size_t>((w + 31) / 32 * 4);
    const std::size_t mask = colour + 4 * static_cast<std::size_t>(w) * h;
    // Mismatches are counted and reported once, since a 256 by 256 image could otherwise print
    // 65536 failures.
    int wrongPixels = 0, wrongMaskBits = 0, paddingSet = 0;
    for (int y = 0; y < h; ++y) {
        const int fileRow = h - 1 - y;  // bottom row first
        for (int x = 0; x < w; ++x) {
            const std::size_t source = 4 * (static_cast<std::size_t>(y) * w + x);
            const std::size_t stored = colour + 4 * (static_cast<std::size_t>(fileRow) * w + x);
            if (!std::equal(bgra.begin() + static_cast<std::ptrdiff_t>(source),
                            bgra.begin() + static_cast<std::ptrdiff_t>(source + 4),
                            file.begin() + static_cast<std::ptrdiff_t>(stored)))
                ++wrongPixels;
            // The leftmost pixel is the highest bit of its byte: x = 10 is found in byte 1 under
            // 0x80 >> 2 = 0x20.
            const bool bit = file.at(mask + fileRow * maskRow + x / 8) & (0x80 >> x % 8);
            if (bit != (bgra[source + 3] == 0))
                ++wrongMaskBits;
        }
        // For width 33 this looks at bits 33 to 63 of each row; for width 32 there is no padding
        // and the loop does not run.
        for (std::size_t x = static_cast<std::size_t>(w); x < 8 * maskRow; ++x)
            if (file.at(mask + fileRow * maskRow + x / 8) & (0x80 >> x % 8))
                ++paddingSet;
    }
    EXPECT_EQ(wrongPixels, 0);
    EXPECT_EQ(wrongMaskBits, 0);
    EXPECT_EQ(paddingSet, 0) << "mask padding bits set";
}

TEST_P(FullColourLayout, WritesTheDirectoryAndEachImage)
{
    const std::vector<ImageShape>& shapes = GetParam().images;
    const Bytes file = EncodeFullColourIcoFile(images_);

    EXPECT_EQ(U16At(file, 0), 0u);
    EXPECT_EQ(U16At(file, 2), 1u);
    ASSERT_EQ(U16At(file, 4), shapes.size());
    // The images begin right after the 6-byte header and the 16-byte entries, at 70 for four
    // images. This running offset is worked out from the shapes alone, so the offsets in the file
    // are checked against an independent value.
    std::size_t expectedOffset = 6 + 16 * shapes.size();
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        SCOPED_TRACE("image " + std::to_string(i));
        const ImageShape& shape = shapes[i];
        const std::size_t entry = 6 + 16 * i;
        // A 16 by 16 bitmap takes 40 + 1024 + 64 = 1128 bytes: header, colour rows, mask rows.
        const std::size_t size = shape.asPng ? pngs_[i].size()
                                             : 40 + 4 * static_cast<std::size_t>(shape.width) * shape.height +
                                                   static_cast<std::size_t>((shape.width + 31) / 32 * 4) * shape.height;
        EXPECT_EQ(file.at(entry), shape.width % 256) << "256 is written as 0";
        EXPECT_EQ(file.at(entry + 1), shape.height % 256) << "the plain height";
        EXPECT_EQ(file.at(entry + 2), 0);
        EXPECT_EQ(file.at(entry + 3), 0);
        EXPECT_EQ(U16At(file, entry + 4), 1u);
        EXPECT_EQ(U16At(file, entry + 6), 32u);
        EXPECT_EQ(U32At(file, entry + 8), size);
        // Stops the test on a mismatch, because the checks below read the image at this offset.
        ASSERT_EQ(U32At(file, entry + 12), expectedOffset) << "images follow each other";
        if (shape.asPng)
            EXPECT_TRUE(Bytes(file.begin() + static_cast<std::ptrdiff_t>(expectedOffset),
                              file.begin() + static_cast<std::ptrdiff_t>(expectedOffset + size)) == pngs_[i])
                << "the PNG bytes as given";
        else
            ExpectBitmapImage(file, expectedOffset, shape.width, shape.height, pixels_[i]);
        expectedOffset += size;
    }
    EXPECT_EQ(file.size(), expectedOffset) << "nothing after the last image";

    // The program's own reader of icon directories reads the same.
    const auto entries = ParseIcoFile(file);
    ASSERT_TRUE(entries.has_value());
    ASSERT_EQ(entries->size(), shapes.size());
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        // A width of 256 must come back as 256 although its entry byte is 0.
        EXPECT_EQ((*entries)[i].width, shapes[i].width);
        EXPECT_EQ((*entries)[i].bitCount, 32);
    }
}

INSTANTIATE_TEST_SUITE_P(
    ImageSets, FullColourLayout,
    testing::Values(
        // What the program writes for a file's icon: the large image as PNG.
        ImageSetCase{"EverySize", {{16, 16, false}, {32, 32, false}, {48, 48, false}, {256, 256, true}}},
        // The placeholder's one image.
        ImageSetCase{"OneImage", {{32, 32, false}}},
        // 256 pixels kept as a bitmap still has 0 in its entry; odd sizes pad their mask rows.
        ImageSetCase{"LargeBitmap", {{256, 256, false}}},
        ImageSetCase{"OddSizes", {{1, 1, false}, {33, 7, false}, {7, 33, false}, {255, 40, false}}},
        ImageSetCase{"PngFirst", {{256, 256, true}, {16, 16, false}}}, ImageSetCase{"PngOnly", {{256, 256, true}}}),
    [](const testing::TestParamInfo<ImageSetCase>& c) { return std::string(c.param.name); });

TEST(FullColourEncoder, RefusesImpossibleImages)
{
    const Bytes pixels16 = Pixels(16, 16, 1);
    const Bytes png = PngBytes(40);
    // As long as the valid PNG bytes, so that only the signature differs.
    const Bytes notPng(40, 0x42);
    // The right number of bytes for 257 by 257, so the length cannot be the reason for the
    // refusal.
    const Bytes pixels257(4 * 257 * 257, 0xFF);
    const Bytes onePixel = {1, 2, 3, 255};
    struct Case {
        const char* what;
        std::vector<IcoImage> images;
    };
    // The directory's count has 16 bits, so 65536 would wrap to 0.
    const std::vector<IcoImage> tooMany(65536, IcoImage{1, 1, onePixel, {}});
    const Case cases[] = {
        {"no images", {}},
        {"width 0", {{0, 16, {}, {}}}},
        {"height 0", {{16, 0, {}, {}}}},
        {"negative width", {{-16, 16, pixels16, {}}}},
        {"wider than 256", {{257, 257, pixels257, {}}}},
        {"PNG wider than 256", {{257, 256, {}, png}}},
        {"one byte of pixels short", {{16, 16, std::span(pixels16).first(pixels16.size() - 1), {}}}},
        {"one pixel too many", {{16, 15, pixels16, {}}}},
        {"PNG bytes without the signature", {{256, 256, {}, notPng}}},
        {"PNG shorter than its signature", {{256, 256, {}, std::span(png).first(7)}}},
        {"a good image, then a bad one", {{16, 16, pixels16, {}}, {16, 16, {}, {}}}},
        {"more images than a directory counts", tooMany},
    };
    // Another type of exception is not caught here and fails the test through GoogleTest.
    for (const Case& c : cases) {
        try {
            const Bytes file = EncodeFullColourIcoFile(c.images);
            ADD_FAILURE() << c.what << ": " << file.size() << " bytes, no error";
        } catch (const EInvalidGraphic& error) {
            EXPECT_EQ(error.Message(), L"Bitmap image is not valid") << c.what;
        }
    }
    EXPECT_TRUE(IsIconImageSize(256, 256));
    EXPECT_TRUE(IsIconImageSize(1, 256));
    EXPECT_FALSE(IsIconImageSize(256, 257));
    // The largest count that fits still encodes: 64 bytes for each image with its entry, 4194246
    // in all.
    EXPECT_EQ(EncodeFullColourIcoFile(std::vector<IcoImage>(65535, IcoImage{1, 1, onePixel, {}})).size(),
              6 + 65535 * (16 + 40 + 4 + 4));
}

TEST(OpacityFromMask, OnlyAPictureWithoutAlphaTakesItsMask)
{
    struct Case {
        const char* what;
        Bytes alphas;
        std::vector<bool> transparent;
        Bytes expectedAlphas;
    };
    // In the third case the flags contradict the alphas, which must win. The last two put the only
    // nonzero alpha at either end, so the whole picture has to be searched before the mask is
    // used.
    const Case cases[] = {
        {"no alpha: the mask's", {0, 0, 0, 0}, {true, false, false, true}, {0, 255, 255, 0}},
        {"no alpha, all transparent", {0, 0, 0, 0}, {true, true, true, true}, {0, 0, 0, 0}},
        {"its own alpha kept", {0, 128, 255, 0}, {false, false, true, true}, {0, 128, 255, 0}},
        {"one alpha in the last pixel is alpha", {0, 0, 0, 1}, {false, false, false, false}, {0, 0, 0, 1}},
        {"one alpha in the first pixel is alpha", {9, 0, 0, 0}, {false, false, false, false}, {9, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        BgraImage image{2, 2, {}};
        // Blue carries the pixel's number, which the loop below reads back to see that the colours
        // stayed in place.
        for (std::size_t i = 0; i < 4; ++i)
            image.pixels.insert(image.pixels.end(), {static_cast<std::uint8_t>(i), 20, 30, c.alphas[i]});
        TakeOpacityFromMaskWhenNoAlpha(image, c.transparent);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(image.pixels[4 * i + 3], c.expectedAlphas[i]) << c.what << ", pixel " << i;
            EXPECT_EQ(image.pixels[4 * i], i) << c.what << ": colours untouched";
        }
    }
}

}  // namespace
