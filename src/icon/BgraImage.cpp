#include "icon/BgraImage.h"

#include <cstddef>

void TakeOpacityFromMaskWhenNoAlpha(BgraImage& image, const std::vector<bool>& transparent)
{
    const std::size_t count = image.pixels.size() / 4;
    for (std::size_t i = 0; i < count; ++i)
        if (image.pixels[4 * i + 3] != 0)
            return;
    for (std::size_t i = 0; i < count && i < transparent.size(); ++i)
        image.pixels[4 * i + 3] = transparent[i] ? 0 : 255;
}
