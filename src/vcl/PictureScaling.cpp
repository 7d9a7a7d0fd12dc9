#include "vcl/PictureScaling.h"

#include "platform/Errors.h"

#include <algorithm>

namespace {

[[noreturn]] void Refuse()
{
    throw EInvalidGraphic(L"Bitmap image is not valid");
}

// The two source pixels that one target column (or row) reads, and the second's weight over twice
// the target's size. In whole numbers the sample position (2x + 1) * w / (2 * W) - 1/2 is exact: the
// same size gives the first pixel alone, and a flat picture stays flat.
struct Tap {
    int first;
    int second;
    unsigned weight;
};

Tap TapAt(int x, int sourceSize, int targetSize)
{
    const int denominator = 2 * targetSize;
    const int position = std::max(0, (2 * x + 1) * sourceSize - targetSize);
    Tap tap{position / denominator, 0, static_cast<unsigned>(position % denominator)};
    if (tap.first >= sourceSize - 1) {  // past the last pixel's centre: the edge repeated
        tap.first = sourceSize - 1;
        tap.weight = 0;
    }
    tap.second = std::min(tap.first + 1, sourceSize - 1);
    return tap;
}

// The `areaWidth` columns of `source` from `left` on, scaled into `target` from column `targetLeft` on,
// `width` columns and the target's full height.
void ScaleArea(const Picture& source, int left, int areaWidth, Picture& target, int targetLeft, int width)
{
    const unsigned across = 2 * static_cast<unsigned>(width);
    const unsigned down = 2 * static_cast<unsigned>(target.height);
    const unsigned denominator = across * down;
    for (int y = 0; y < target.height; ++y) {
        const Tap row = TapAt(y, source.height, target.height);
        for (int x = 0; x < width; ++x) {
            const Tap column = TapAt(x, areaWidth, width);
            const std::uint32_t corners[4] = {
                source.At(left + column.first, row.first), source.At(left + column.second, row.first),
                source.At(left + column.first, row.second), source.At(left + column.second, row.second)};
            const unsigned weights[4] = {(across - column.weight) * (down - row.weight),
                                         column.weight * (down - row.weight), (across - column.weight) * row.weight,
                                         column.weight * row.weight};
            std::uint32_t pixel = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                unsigned sum = 0;
                for (int i = 0; i < 4; ++i)
                    sum += (corners[i] >> shift & 0xFF) * weights[i];
                pixel |= (sum + denominator / 2) / denominator << shift;
            }
            target.pixels[static_cast<std::size_t>(y) * target.width + targetLeft + x] = pixel;
        }
    }
}

// Up to 1024 pixels a side, every weighted sum above stays within 32 bits (255 * 4 * 1024 * 1024).
bool IsPictureSize(int width, int height)
{
    constexpr int kLargestSide = 1024;
    return width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide;
}

}  // namespace

Picture KeyedPicture(int width, int height, std::span<const std::uint32_t> rgb, std::uint32_t key)
{
    if (!IsPictureSize(width, height) ||
        rgb.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        Refuse();
    Picture picture{width, height, std::vector<std::uint32_t>(rgb.size())};
    key &= 0xFFFFFF;
    for (std::size_t i = 0; i < rgb.size(); ++i) {
        const std::uint32_t colour = rgb[i] & 0xFFFFFF;  // the fourth byte of a 32-bit DIB read is not the picture's
        picture.pixels[i] = colour == key ? kTransparentPixel : 0xFF000000u | colour;
    }
    return picture;
}

Picture ScalePicture(const Picture& source, int width, int height)
{
    return ScaleStrip(source, 1, width, height);
}

Picture ScaleStrip(const Picture& strip, int count, int width, int height)
{
    if (!IsPictureSize(width, height) || !IsPictureSize(strip.width, strip.height) || count <= 0 ||
        strip.width % count != 0 ||
        strip.pixels.size() != static_cast<std::size_t>(strip.width) * static_cast<std::size_t>(strip.height))
        Refuse();
    const int pictureWidth = strip.width / count;
    Picture scaled{
        width * count, height,
        std::vector<std::uint32_t>(static_cast<std::size_t>(width * count) * static_cast<std::size_t>(height))};
    for (int index = 0; index < count; ++index)
        ScaleArea(strip, index * pictureWidth, pictureWidth, scaled, index * width, width);
    return scaled;
}
