// The writers of the full-colour file types: an icon file of every size the caller gives, in 32-bit
// colour, and a PNG file of one icon.
#pragma once

#include <windows.h>

#include <cstdint>
#include <future>
#include <memory>
#include <span>
#include <vector>

#include "icon/BgraImage.h"

// The images of a full-colour file, gathered one icon at a time. The pixels of each icon are read as it
// is added (the icon is only read; the caller keeps it); a 256 x 256 image, which the icon file stores
// as PNG, is encoded at once on a thread of its own, so that the encoding runs while the caller gets
// the other icons. The calling thread must belong to a COM apartment. Raises EInvalidGraphic for a
// handle that is no usable colour icon, an image larger than 256 pixels, or a failed PNG encoding.
class FullColourImages {
public:
    FullColourImages() = default;
    FullColourImages(const FullColourImages&) = delete;
    FullColourImages& operator=(const FullColourImages&) = delete;

    void Add(HICON icon);
    // Adds the icon where its image is `size` x `size` pixels; false, adding nothing, where it is none
    // of that size or no icon.
    bool AddOfSize(HICON icon, int size);
    bool Empty() const { return images_.empty(); }

    // The complete bytes of an ICO file holding every image added, smallest first, each in 32-bit colour
    // with its alpha and an AND mask, the 256-pixel one as PNG.
    std::vector<std::uint8_t> IconFile();
    // The complete bytes of a PNG file of the largest image added, with its alpha.
    std::vector<std::uint8_t> LargestAsPng();

private:
    struct Image {
        BgraImage pixels;
        // For the 256-pixel image only, encoded from a copy of `pixels` on a thread of its own.
        std::future<std::vector<std::uint8_t>> png;
    };
    // Each image where it was made, while an encoding may read it; in the order added.
    std::vector<std::unique_ptr<Image>> images_;

    void Add(BgraImage pixels);
};

// The complete bytes of an ICO file holding each icon's image, smallest first: the FullColourImages of
// the icons.
std::vector<std::uint8_t> WriteFullColourIconFile(std::span<const HICON> icons);

// The complete bytes of a PNG file of the icon's image with its alpha. Raises EInvalidGraphic as above.
std::vector<std::uint8_t> WritePngFile(HICON icon);
