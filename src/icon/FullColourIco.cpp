/*
 * Builds an ICO file in memory in two passes over the images. The first checks each image and adds
 * up the file's size, so that bad input raises EInvalidGraphic before a byte is written. The
 * second writes the directory and then the image data in the same order. StoredSize links them:
 * directory sizes and offsets come from it, so it must agree to the byte with what WriteBitmap or
 * the PNG copy appends.
 */
#include "icon/FullColourIco.h"

#include "icon/IcoFormat.h"
#include "icon/LittleEndianWriter.h"
#include "platform/Errors.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr std::uint16_t kIconResourceType = 1;
constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

[[noreturn]] void NotValid()
{
    throw EInvalidGraphic(L"Bitmap image is not valid");
}

bool IsPng(std::span<const std::uint8_t> bytes)
{
    return bytes.size() >= kPngSignature.size() &&
           std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin());
}

// Bytes the image takes in the file.
std::uint64_t StoredSize(const IcoImage& image)
{
    if (!image.png.empty())
        return image.png.size();
    const auto w = static_cast<std::uint32_t>(image.width);
    const auto h = static_cast<std::uint32_t>(image.height);
    // A 16 x 16 bitmap takes 40 + 1024 + 64 = 1128 bytes: each mask row needs 2 bytes and is
    // padded to 4.
    return kBitmapHeaderSize + BgraBitsSize(w, h) + MaskBitsSize(w, h);
}

void CheckImage(const IcoImage& image)
{
    if (!IsIconImageSize(image.width, image.height))
        NotValid();
    if (!image.png.empty()) {
        // Only the signature is checked; the size inside the PNG is not compared with the width
        // and height given.
        if (!IsPng(image.png))
            NotValid();
        return;
    }
    if (image.bgra.size() !=
        BgraBitsSize(static_cast<std::uint32_t>(image.width), static_cast<std::uint32_t>(image.height)))
        NotValid();
}

void WriteBitmap(LittleEndianWriter& out, const IcoImage& image)
{
    const auto w = static_cast<std::uint32_t>(image.width);
    const auto h = static_cast<std::uint32_t>(image.height);
    const std::size_t rowSize = 4 * std::size_t{w};
    WriteIconImageHeader(out, w, h, 32, static_cast<std::uint32_t>(BgraBitsSize(w, h)), 0);  // no colour table
    // Counts down with an unsigned index: the test comes before the decrement, so the body sees h
    // - 1 down to 0 and the loop ends without wrapping.
    for (std::uint32_t row = h; row-- > 0;)
        out.Bytes(image.bgra.subspan(row * rowSize, rowSize));
    // The AND mask: 1 (transparent) where alpha is 0, for readers that draw without alpha.
    std::vector<std::uint8_t> maskRow(static_cast<std::size_t>(MaskRowSize(w)));
    for (std::uint32_t row = h; row-- > 0;) {
        // The row buffer is reused, so the bits of the row before must be cleared; this also keeps
        // the padding zero.
        std::fill(maskRow.begin(), maskRow.end(), std::uint8_t{0});
        // The leftmost pixel is the highest bit: x = 10 sets 0x80 >> 2 = 0x20 in byte 1.
        for (std::uint32_t x = 0; x < w; ++x)
            if (image.bgra[row * rowSize + 4 * x + 3] == 0)
                maskRow[x / 8] |= static_cast<std::uint8_t>(0x80 >> x % 8);
        out.Bytes(maskRow);
    }
}

}  // namespace

bool IsIconImageSize(std::int64_t width, std::int64_t height)
{
    return width >= 1 && width <= 256 && height >= 1 && height <= 256;
}

std::vector<std::uint8_t> EncodeFullColourIcoFile(std::span<const IcoImage> images)
{
    if (images.empty() || images.size() > std::numeric_limits<std::uint16_t>::max())
        NotValid();
    // Summed in 64 bits, so that a total past the 32-bit fields is seen rather than wrapped.
    std::uint64_t fileSize = kIcoHeaderSize + images.size() * kIcoEntrySize;
    for (const IcoImage& image : images) {
        CheckImage(image);
        fileSize += StoredSize(image);
    }
    // Offsets and sizes are 32-bit fields.
    if (fileSize > std::numeric_limits<std::uint32_t>::max() || fileSize > std::vector<std::uint8_t>().max_size())
        NotValid();

    std::vector<std::uint8_t> file;
    file.reserve(static_cast<std::size_t>(fileSize));
    LittleEndianWriter out(file);
    out.U16(0);  // reserved
    out.U16(kIconResourceType);
    out.U16(static_cast<std::uint32_t>(images.size()));
    // Image data starts right after the directory, and each entry moves the offset on by its own
    // size.
    auto offset = static_cast<std::uint32_t>(kIcoHeaderSize + images.size() * kIcoEntrySize);
    for (const IcoImage& image : images) {
        const auto size = static_cast<std::uint32_t>(StoredSize(image));
        out.U8(static_cast<std::uint32_t>(image.width));  // low 8 bits: 256 is written as 0
        out.U8(static_cast<std::uint32_t>(image.height));
        out.U8(0);    // colour count: no palette
        out.U8(0);    // reserved
        out.U16(1);   // colour planes
        out.U16(32);  // bits per pixel
        out.U32(size);
        out.U32(offset);
        offset += size;
    }
    for (const IcoImage& image : images) {
        if (!image.png.empty())
            out.Bytes(image.png);
        else
            WriteBitmap(out, image);
    }
    return file;
}
