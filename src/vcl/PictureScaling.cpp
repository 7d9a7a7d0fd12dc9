#include "vcl/PictureScaling.h"

#include "platform/Errors.h"

#include <algorithm>

namespace {

// The two source pixels one target column (or row) reads, with their weights over 2 * target size.
// Held as whole numbers, the sample position (2x + 1) * w / (2 * W) - 1/2 is exact: the same size gives
// weights 2W and 0, and a flat picture stays flat.
struct Tap {
    int first = 0;
    int second = 0;
    std::uint64_t firstWeight = 0;
    std::uint64_t secondWeight = 0;
};

std::vector<Tap> Taps(int sourceSize, int targetSize)
{
    const std::int64_t denominator = 2 * std::int64_t{targetSize};
    std::vector<Tap> taps(static_cast<std::size_t>(targetSize));
    for (int x = 0; x < targetSize; ++x) {
        const std::int64_t position = std::max<std::int64_t>(0, (2 * std::int64_t{x} + 1) * sourceSize - targetSize);
        Tap& tap = taps[static_cast<std::size_t>(x)];
        tap.first = static_cast<int>(position / denominator);
        std::int64_t fraction = position % denominator;
        if (tap.first >= sourceSize - 1) {  // past the last pixel's centre: the edge repeated
            tap.first = sourceSize - 1;
            fraction = 0;
        }
        tap.second = std::min(tap.first + 1, sourceSize - 1);
        tap.firstWeight = static_cast<std::uint64_t>(denominator - fraction);
        tap.secondWeight = static_cast<std::uint64_t>(fraction);
    }
    return taps;
}

// The `areaWidth` columns of `source` from `left` on, scaled into `target` from column `targetLeft` on,
// `width` columns and the target's full height.
void ScaleArea(const Picture& source, int left, int areaWidth, Picture& target, int targetLeft, int width)
{
    const std::vector<Tap> columns = Taps(areaWidth, width);
    const std::vector<Tap> rows = Taps(source.height, target.height);
    const std::uint64_t denominator = 4 * std::uint64_t(width) * std::uint64_t(target.height);
    for (int y = 0; y < target.height; ++y) {
        const Tap& row = rows[static_cast<std::size_t>(y)];
        for (int x = 0; x < width; ++x) {
            const Tap& column = columns[static_cast<std::size_t>(x)];
            const std::uint32_t corners[4] = {
                source.At(left + column.first, row.first), source.At(left + column.second, row.first),
                source.At(left + column.first, row.second), source.At(left + column.second, row.second)};
            const std::uint64_t weights[4] = {
                column.firstWeight * row.firstWeight, column.secondWeight * row.firstWeight,
                column.firstWeight * row.secondWeight, column.secondWeight * row.secondWeight};
            std::uint32_t pixel = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                std::uint64_t sum = 0;
                for (int i = 0; i < 4; ++i)
                    sum += (corners[i] >> shift & 0xFF) * weights[i];
                pixel |= static_cast<std::uint32_t>((sum + denominator / 2) / denominator) << shift;
            }
            target.pixels[static_cast<std::size_t>(y) * target.width + targetLeft + x] = pixel;
        }
    }
}

void CheckSize(int width, int height)
{
    if (width <= 0 || height <= 0)
        throw EInvalidGraphic("Bitmap image is not valid");
}

}  // namespace

Picture KeyedPicture(int width, int height, std::span<const std::uint32_t> rgb, std::uint32_t key)
{
    CheckSize(width, height);
    if (rgb.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw EInvalidGraphic("Bitmap image is not valid");
    Picture picture{width, height, {}};
    picture.pixels.reserve(rgb.size());
    key &= 0xFFFFFF;
    for (std::uint32_t colour : rgb) {
        colour &= 0xFFFFFF;  // the fourth byte of a 32-bit DIB read is not the picture's
        picture.pixels.push_back(colour == key ? kTransparentPixel : 0xFF000000u | colour);
    }
    return picture;
}

Picture ScalePicture(const Picture& source, int width, int height)
{
    return ScaleStrip(source, 1, width, height);
}

Picture ScaleStrip(const Picture& strip, int count, int width, int height)
{
    CheckSize(width, height);
    CheckSize(strip.width, strip.height);
    if (count <= 0 || strip.width % count != 0 ||
        strip.pixels.size() != static_cast<std::size_t>(strip.width) * static_cast<std::size_t>(strip.height))
        throw EInvalidGraphic("Bitmap image is not valid");
    const int pictureWidth = strip.width / count;
    Picture scaled{width * count, height, {}};
    scaled.pixels.resize(static_cast<std::size_t>(scaled.width) * static_cast<std::size_t>(height));
    for (int index = 0; index < count; ++index)
        ScaleArea(strip, index * pictureWidth, pictureWidth, scaled, index * width, width);
    return scaled;
}
