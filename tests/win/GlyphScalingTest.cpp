// The program's toolbar, drive and folder pictures at other DPIs: their sizes there, drawn smoothly onto
// the background with no trace of the see-through magenta, their flat areas in their own colours; and
// back at 96 dpi, the bitmap drawn pixel for pixel as before.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "Pixels.h"
#include "platform/Handles.h"
#include "vcl/Glyph.h"

namespace {

using testing_support::DrawnPixels;
using testing_support::Pixels;

constexpr COLORREF kMagenta = RGB(255, 0, 255);
// None of the pictures' colours, so that what the picture leaves shows.
constexpr COLORREF kBackground = RGB(30, 160, 90);
constexpr int kMargin = 5;  // background round the picture, which stays untouched

struct PictureRow {
    const char* resource;
    int count;
    int index;
};
const PictureRow kPictures[] = {{"BTN_SAVE", 2, 0}, {"BTN_SAVE", 2, 1}, {"CLOSEDFOLDER", 1, 0}, {"HARD", 1, 0}};

// The picture drawn by `draw` at (kMargin, kMargin) of a `width` x `height` picture on the background.
Pixels OnBackground(int width, int height, const std::function<void(HDC)>& draw)
{
    return DrawnPixels(width + 2 * kMargin, height + 2 * kMargin, [&](HDC dc) {
        const UniqueBrush brush(CreateSolidBrush(kBackground));
        const RECT all{0, 0, width + 2 * kMargin, height + 2 * kMargin};
        FillRect(dc, &all, brush.get());
        draw(dc);
    });
}

Pixels GlyphOnBackground(const TGlyph& glyph, int index)
{
    return OnBackground(glyph.Width(), glyph.Height(), [&](HDC dc) { glyph.Draw(dc, kMargin, kMargin, index); });
}

// The bitmap drawn the way the program drew its pictures before it knew of DPIs.
Pixels TransparentBltOnBackground(const PictureRow& row)
{
    const UniqueBitmap bitmap(static_cast<HBITMAP>(
        LoadImageA(GetModuleHandleA(nullptr), row.resource, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    BITMAP info{};
    GetObjectA(bitmap.get(), sizeof info, &info);
    const int width = info.bmWidth / row.count;
    return OnBackground(width, info.bmHeight, [&](HDC dc) {
        const UniqueMemoryDc source(CreateCompatibleDC(dc));
        ScopedSelectObject selected(source.get(), bitmap.get());
        GdiTransparentBlt(dc, kMargin, kMargin, width, info.bmHeight, source.get(), row.index * width, 0, width,
                          info.bmHeight, kMagenta);
    });
}

// Red, green or blue (0, 1, 2) of a colour.
int Channel(COLORREF colour, int channel)
{
    return static_cast<int>(colour >> (8 * channel) & 0xFF);
}

bool OutsideThePicture(const Pixels& drawn, int x, int y)
{
    return x < kMargin || y < kMargin || x >= drawn.width - kMargin || y >= drawn.height - kMargin;
}

// The two source pixels a scaled pixel lies between, along one direction: its centre mapped back.
std::pair<int, int> Neighbours(int scaled, int size, int scaledSize)
{
    const double position = std::max(0.0, (scaled + 0.5) * size / scaledSize - 0.5);
    const int first = std::min(static_cast<int>(std::floor(position)), size - 1);
    return {first, std::min(first + 1, size - 1)};
}

// How many 2 x 2 blocks of source pixels, in the `width` columns from `left` on, are one opaque colour.
int FlatBlocks(const Pixels& strip, int left, int width)
{
    int blocks = 0;
    for (int y = 0; y + 1 < strip.height; ++y)
        for (int x = left; x + 1 < left + width; ++x) {
            const COLORREF colour = strip.At(x, y);
            blocks += colour != kMagenta && strip.At(x + 1, y) == colour && strip.At(x, y + 1) == colour &&
                      strip.At(x + 1, y + 1) == colour;
        }
    return blocks;
}

TEST(GlyphScaling, PicturesTakeTheirSizeForTheDpi)
{
    struct Row {
        const char* resource;
        int count;
        int dpi;
        int width;
        int height;
    };
    const Row rows[] = {
        {"BTN_SAVE", 2, 96, 16, 16},  {"BTN_SAVE", 2, 120, 20, 20},     {"BTN_SAVE", 2, 144, 24, 24},
        {"BTN_SAVE", 2, 192, 32, 32}, {"CLOSEDFOLDER", 1, 144, 24, 24}, {"HARD", 1, 120, 20, 14},
        {"HARD", 1, 144, 24, 17},  // 16.5 rounds up, as MulDiv does
        {"HARD", 1, 192, 32, 22},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.resource << " at " << row.dpi << " dpi");
        TGlyph glyph(row.resource, row.count);
        ASSERT_TRUE(glyph);
        glyph.ScaleTo(row.dpi);
        EXPECT_EQ(glyph.Width(), row.width);
        EXPECT_EQ(glyph.Height(), row.height);
        EXPECT_EQ(glyph.Count(), row.count);
        EXPECT_EQ(glyph.TransparentColor(), kMagenta);
    }
}

// Every pixel of the scaled picture lies, channel by channel, within the colours it is blended from:
// the source pixels round it and, where one of them is see-through, the background. Magenta blended
// in would lift red and blue beside the dark outlines; a flat area keeps its colour exactly; and the
// edges have pixels partly the picture and partly the background.
TEST(GlyphScaling, ScaledPicturesBlendIntoTheBackgroundWithoutTheKeyColour)
{
    for (const PictureRow& row : kPictures) {
        const Pixels strip = testing_support::ResourcePicture(row.resource);
        ASSERT_GT(strip.width, 0) << row.resource;
        const int width = strip.width / row.count;
        const int height = strip.height;
        for (int dpi : {120, 144, 192}) {
            SCOPED_TRACE(testing::Message() << row.resource << " picture " << row.index << " at " << dpi << " dpi");
            TGlyph glyph(row.resource, row.count);
            glyph.ScaleTo(dpi);
            const Pixels drawn = GlyphOnBackground(glyph, row.index);
            int flat = 0;
            int blended = 0;
            for (int y = 0; y < drawn.height; ++y)
                for (int x = 0; x < drawn.width; ++x) {
                    const COLORREF shown = drawn.At(x, y);
                    if (OutsideThePicture(drawn, x, y)) {
                        ASSERT_EQ(shown, kBackground) << "outside the picture at " << x << ", " << y;
                        continue;
                    }
                    ASSERT_NE(shown, kMagenta) << x << ", " << y;
                    const auto [left, right] = Neighbours(x - kMargin, width, glyph.Width());
                    const auto [top, bottom] = Neighbours(y - kMargin, height, glyph.Height());
                    std::vector<COLORREF> sources;
                    for (int sourceX : {left, right})
                        for (int sourceY : {top, bottom}) {
                            const COLORREF source = strip.At(row.index * width + sourceX, sourceY);
                            sources.push_back(source == kMagenta ? kBackground : source);
                        }
                    for (int channel = 0; channel < 3; ++channel) {
                        int lowest = 255, highest = 0;
                        for (COLORREF source : sources) {
                            lowest = std::min(lowest, Channel(source, channel));
                            highest = std::max(highest, Channel(source, channel));
                        }
                        // One step either way for the rounding of the scaling and of the blend.
                        EXPECT_GE(Channel(shown, channel) + 1, lowest) << "channel " << channel << " of " << std::hex
                                                                       << shown << " at " << std::dec << x << ", " << y;
                        EXPECT_LE(Channel(shown, channel), highest + 1)
                            << "channel " << channel << " of " << std::hex << shown << " at " << std::dec << x << ", "
                            << y;
                    }
                    const bool allOneColour = std::all_of(sources.begin(), sources.end(),
                                                          [&](COLORREF source) { return source == sources[0]; });
                    if (allOneColour && sources[0] != kBackground) {
                        EXPECT_EQ(shown, sources[0]) << "flat area at " << x << ", " << y;
                        ++flat;
                    }
                    const bool partlyBackground = std::count(sources.begin(), sources.end(), kBackground) % 4 != 0;
                    blended += partlyBackground && shown != kBackground &&
                               std::find(sources.begin(), sources.end(), shown) == sources.end();
                }
            // Each 2 x 2 block of one opaque colour in the source holds the centre of a scaled pixel or more.
            EXPECT_GE(flat, FlatBlocks(strip, row.index * width, width));
            EXPECT_GT(flat, 0);
            EXPECT_GT(blended, 0);
        }
    }
}

TEST(GlyphScaling, BackAt96TheBitmapIsDrawnAsBefore)
{
    for (const PictureRow& row : kPictures) {
        SCOPED_TRACE(testing::Message() << row.resource << " picture " << row.index);
        const Pixels before = TransparentBltOnBackground(row);
        const TGlyph unscaled(row.resource, row.count);
        EXPECT_EQ(GlyphOnBackground(unscaled, row.index), before);

        TGlyph glyph(row.resource, row.count);
        glyph.ScaleTo(144);
        const Pixels at144 = GlyphOnBackground(glyph, row.index);
        EXPECT_NE(at144.width, before.width);
        glyph.ScaleTo(96);
        EXPECT_EQ(glyph.Width(), unscaled.Width());
        EXPECT_EQ(glyph.Height(), unscaled.Height());
        EXPECT_EQ(GlyphOnBackground(glyph, row.index), before);
        // And scaled once more, the same picture as the first time.
        glyph.ScaleTo(144);
        EXPECT_EQ(GlyphOnBackground(glyph, row.index), at144);
    }
}

}  // namespace
