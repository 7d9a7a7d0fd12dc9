// libFuzzer target for the bytes the program reads and writes as icon files: any input is read as an
// icon file (the reader must never step outside the buffer), and read as an image size with pixels to
// encode (an encoded file must read back as the one image it holds).
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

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
    std::size_t colourSize = static_cast<std::size_t>(ColourBitsSize(static_cast<std::uint32_t>(width),
                                                                     static_cast<std::uint32_t>(height)));
    std::size_t maskSize = static_cast<std::size_t>(MaskBitsSize(static_cast<std::uint32_t>(width),
                                                                 static_cast<std::uint32_t>(height)));
    // The pixels come from the input where it has enough bytes; a short input tries the length checks.
    std::vector<std::uint8_t> colour(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(std::min(rest.size(), colourSize)));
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    ReadAsIconFile(data, size);
    EncodeAndReadBack(data, size);
    return 0;
}
