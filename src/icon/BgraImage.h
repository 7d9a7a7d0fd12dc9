// A picture of 32-bit pixels as the full-colour icon files and the PNG files hold them: blue, green,
// red and alpha bytes per pixel, alpha straight (not multiplied into the colours), top row first.
// Plain C++, free of the platform's headers.
#pragma once

#include <cstdint>
#include <vector>

struct BgraImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // 4 * width * height bytes

    bool operator==(const BgraImage&) const = default;
};

// Whether any pixel has an alpha other than 0: an icon drawn with an alpha channel.
bool HasAlpha(const BgraImage& image);

// An icon drawn without an alpha channel has alpha 0 in every pixel, and only its mask says what shows:
// for such a picture the alpha is made from the mask (0 where it is transparent, 255 elsewhere). A
// picture with any alpha keeps its own. `transparent` holds one entry a pixel, top row first.
void TakeOpacityFromMaskWhenNoAlpha(BgraImage& image, const std::vector<bool>& transparent);
