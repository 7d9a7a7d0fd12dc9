// libFuzzer target for the bytes the program reads and writes as icon files: any input is read as an
// icon file (the reader must never step outside the buffer), read as an image size with pixels to
// encode (an encoded file must read back as the one image it holds), and read as a set of full-colour
// images, some stored as PNG (an encoded file must read back as those images, each where its entry
// points, with its pixels there bottom row first).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "icon/FullColourIco.h"
#include "icon/IcoFormat.h"
#include "platform/Errors.h"

namespace {

void ReadAsIconFile(const std::uint8_t* data, std::size_t size)
{
    auto entries = ParseIcoFile(data, size);
    if (!entries)
        return;
    for (const IcoEntry& entry : *entries) {
        // Every entry describes bytes inside the buffer: touching them must be safe.
        volatile std::uint8_t sum = 0;
        for (std::uint32_t i = 0; i < entry.byteSize; i += 97)
            sum = static_cast<std::uint8_t>(sum + data[entry.offset + i]);
        (void)sum;
    }
    ChooseIcoEntry(*entries, data[0] % 64, size > 1 ? data[1] % 64 : 32);
}

void EncodeAndReadBack(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return;
    int width = data[0] % 80 + (data[0] >= 250 ? 200 : 0);
    int height = data[1] % 80;
    std::span<const std::uint8_t> rest(data + 2, size - 2);
    std::size_t colourSize =
        static_cast<std::size_t>(ColourBitsSize(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)));
    std::size_t maskSize =
        static_cast<std::size_t>(MaskBitsSize(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)));
    // The pixels come from the input where it has enough bytes; a short input tries the length checks.
    std::vector<std::uint8_t> colour(rest.begin(),
                                     rest.begin() + static_cast<std::ptrdiff_t>(std::min(rest.size(), colourSize)));
    std::vector<std::uint8_t> mask(maskSize, data[1]);
    std::vector<std::uint8_t> file;
    try {
        file = EncodeIcoFile(width, height, colour, mask);
    } catch (const EInvalidGraphic&) {
        if (colour.size() == colourSize && width > 0 && height > 0)
            std::abort();  // a right-sized image of a writable size must encode
        return;
    }
    auto entries = ParseIcoFile(file);
    if (!entries || entries->size() != 1 || (*entries)[0].offset != kIcoImageOffset ||
        file.size() != kIcoBitsOffset + colourSize + maskSize)
        std::abort();
}

// Up to four images from the input: a size byte each way and a kind (PNG or bitmap) per image, the
// pixels and the PNG bytes cut from the rest of the input.
void EncodeFullColourAndReadBack(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return;
    const std::size_t count = data[0] % 5;
    std::size_t at = 1;
    std::vector<IcoImage> images;
    std::vector<std::vector<std::uint8_t>> buffers;  // each image's pixels or PNG bytes, owned here
    buffers.reserve(count);
    bool valid = true;
    for (std::size_t i = 0; i < count && at + 3 <= size; ++i, at += 3) {
        // 0 and sizes past 256 come up too, to be refused.
        const int width = data[at] % 2 ? data[at] + 1 : data[at] % 40;
        const int height = data[at + 1] % 2 ? data[at + 1] + 1 : data[at + 1] % 40;
        const bool png = data[at + 2] % 3 == 0;
        std::vector<std::uint8_t> bytes;
        if (png) {
            bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
            if (data[at + 2] % 7 == 0)
                bytes[1] = 'X';  // not a PNG: refused
            bytes.resize(8 + data[at + 2] % 50, data[at + 2]);
            valid = valid && bytes[1] == 'P';
        } else {
            const std::size_t wanted = 4 * static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
            // Pixels from the input, repeated to the size; one byte short when the kind byte says so.
            const std::size_t length = data[at + 2] % 11 == 1 && wanted > 0 ? wanted - 1 : wanted;
            for (std::size_t j = 0; j < length; ++j)
                bytes.push_back(data[(at + j) % size]);
            valid = valid && length == wanted;
        }
        valid = valid && IsIconImageSize(width, height);
        buffers.push_back(std::move(bytes));
        images.push_back({width, height, png ? std::span<const std::uint8_t>() : buffers.back(),
                          png ? std::span<const std::uint8_t>(buffers.back()) : std::span<const std::uint8_t>()});
    }
    valid = valid && !images.empty();  // a short input gives fewer images than its count
    std::vector<std::uint8_t> file;
    try {
        file = EncodeFullColourIcoFile(images);
    } catch (const EInvalidGraphic&) {
        if (valid)
            std::abort();  // right-sized images of writable sizes must encode
        return;
    }
    if (!valid)
        std::abort();  // something impossible was written
    auto entries = ParseIcoFile(file);
    if (!entries || entries->size() != images.size())
        std::abort();
    for (std::size_t i = 0; i < images.size(); ++i) {
        const IcoEntry& entry = (*entries)[i];
        const IcoImage& image = images[i];
        if (entry.width != image.width || entry.height != image.height || entry.bitCount != 32)
            std::abort();
        if (!image.png.empty()) {
            if (entry.byteSize != image.png.size() ||
                !std::equal(image.png.begin(), image.png.end(), file.begin() + entry.offset))
                std::abort();
            continue;
        }
        // The top row of the image is the last of its colour rows in the file.
        const std::size_t row = 4 * static_cast<std::size_t>(image.width);
        const std::size_t topRow = entry.offset + kBitmapHeaderSize + row * (image.height - 1);
        if (!std::equal(image.bgra.begin(), image.bgra.begin() + static_cast<std::ptrdiff_t>(row),
                        file.begin() + static_cast<std::ptrdiff_t>(topRow)))
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    ReadAsIconFile(data, size);
    EncodeAndReadBack(data, size);
    EncodeFullColourAndReadBack(data, size);
    return 0;
}
