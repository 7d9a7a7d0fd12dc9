// The images the clipboard holds of an icon: device-independent bitmaps as the clipboard's own formats
// take them (the header, then the pixels, bottom row first). Plain C++, free of the platform's headers.
#pragma once

#include <cstdint>
#include <vector>

#include "icon/BgraImage.h"

// CF_DIBV5: a 124-byte version 5 header of 32 bits a pixel, the colour and alpha masks in it, sRGB;
// alpha straight, as the image holds it.
std::vector<std::uint8_t> DibV5Bytes(const BgraImage& image);

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

// CF_DIB: a 40-byte header of 24 bits a pixel, the image drawn over `background`, for readers that
// know no alpha.
std::vector<std::uint8_t> DibOverBackground(const BgraImage& image, Rgb background);
