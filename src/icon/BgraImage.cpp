/*
 * Looks for any non-zero alpha byte and, only where there is none, writes alpha from the mask;
 * pixels beyond the mask's end keep alpha 0.
 */
#include "icon/BgraImage.h"

#include <cstddef>

bool HasAlpha(const BgraImage& image)
{
    for (std::size_t i = 3; i < image.pixels.size(); i += 4)
        if (image.pixels[i] != 0)
            return true;
    return false;
}

void TakeOpacityFromMaskWhenNoAlpha(BgraImage& image, const std::vector<bool>& transparent)
{
    if (HasAlpha(image))
        return;
    const std::size_t count = image.pixels.size() / 4;
    for (std::size_t i = 0; i < count && i < transparent.size(); ++i)
        image.pixels[4 * i + 3] = transparent[i] ? 0 : 255;
}
