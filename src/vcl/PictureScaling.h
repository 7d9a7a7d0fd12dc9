// Small pictures drawn larger than they were made, for screens of more than 96 dpi: smooth bilinear
// scaling on premultiplied colours, so that a picture's see-through pixels fade its edges to nothing
// instead of to their own colour. Plain C++ on pixel values, free of the platform's headers, so that it
// is also checked on the host with the sanitizers.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Pixels as 0xAARRGGBB values (in memory the bytes blue, green, red, alpha: what AlphaBlend takes),
// the colour premultiplied by the alpha; top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool operator==(const Picture&) const = default;
};

inline constexpr std::uint32_t kTransparentPixel = 0;
constexpr std::uint32_t OpaquePixel(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return 0xFF000000u | std::uint32_t{red} << 16 | std::uint32_t{green} << 8 | blue;
}

// A picture from `rgb` (0x00RRGGBB a pixel, top row first: what GetDIBits gives at 32 bits): the
// pixels of colour `key` transparent, the others opaque. Throws EInvalidGraphic when the sizes do not fit
// or a side is empty or over 1024 pixels.
Picture KeyedPicture(int width, int height, std::span<const std::uint32_t> rgb, std::uint32_t key);

// `source` scaled to `width` x `height`: each pixel samples the source at its own centre,
// ((x + 0.5) * w / width - 0.5), between the four nearest pixels, the edges repeated outwards; rounded
// to nearest. The same size gives the picture back unchanged. Throws EInvalidGraphic for an empty size
// or a side over 1024 pixels.
Picture ScalePicture(const Picture& source, int width, int height);

// A strip of `count` equally wide pictures side by side, each scaled on its own to `width` x `height`
// (its edges repeated outwards, never its neighbour's), the results side by side in the same order.
Picture ScaleStrip(const Picture& strip, int count, int width, int height);
