#include "icon/FullColourWriter.h"

#include "icon/FullColourIco.h"
#include "icon/IconPixels.h"
#include "icon/PngEncoder.h"

std::vector<std::uint8_t> WriteFullColourIconFile(std::span<const HICON> icons)
{
    std::vector<BgraImage> pictures;
    std::vector<std::vector<std::uint8_t>> pngs;
    pictures.reserve(icons.size());
    pngs.reserve(icons.size());
    for (HICON icon : icons) {
        pictures.push_back(ReadIconPixels(icon));
        const BgraImage& picture = pictures.back();
        // Windows Vista and later store the 256-pixel image compressed.
        const bool large = picture.width == kPngStoredIconSize && picture.height == kPngStoredIconSize;
        pngs.push_back(large ? EncodePng(picture) : std::vector<std::uint8_t>());
    }
    std::vector<IcoImage> images;
    images.reserve(icons.size());
    for (std::size_t i = 0; i < pictures.size(); ++i)
        images.push_back({pictures[i].width, pictures[i].height, pictures[i].pixels, pngs[i]});
    return EncodeFullColourIcoFile(images);
}

std::vector<std::uint8_t> WritePngFile(HICON icon)
{
    return EncodePng(ReadIconPixels(icon));
}
