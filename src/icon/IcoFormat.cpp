/*
 * Writes an ICO file of one 16-colour image and reads the directory of any ICO file. Encoding
 * first checks that the size fits the format's fields, then appends header, directory entry,
 * palette, colour bits and mask bits in that fixed order. Parsing checks that every entry's data
 * lies within the file, and returns nothing if one does not; ChooseIcoEntry then picks among the
 * entries by size.
 */
#include "icon/IcoFormat.h"

#include "icon/LittleEndianWriter.h"
#include "platform/Errors.h"

#include <limits>

namespace {

constexpr std::uint16_t kIconResourceType = 1;

std::uint16_t ReadU16(const std::uint8_t* p)
{
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

std::uint32_t ReadU32(const std::uint8_t* p)
{
    // Each byte is widened to unsigned 32 bits before shifting; as an int, a high byte of 0x80 or
    // more would reach the sign bit.
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}

}  // namespace

bool IsEncodableIconSize(std::int64_t width, std::int64_t height)
{
    // The image size bounds the height to 2^29 rows, so the doubled height always fits its signed field.
    if (width <= 0 || height <= 0 || width > std::numeric_limits<std::int32_t>::max() ||
        height > std::numeric_limits<std::int32_t>::max())
        return false;
    const std::uint64_t bits = ColourBitsSize(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)) +
                               MaskBitsSize(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height));
    // The directory entry states the size of headers and bits together in one 32-bit field, so
    // their sum must fit.
    if (kImageHeadersSize + bits > std::numeric_limits<std::uint32_t>::max())
        return false;
    // Only a 32-bit machine can fall short here.
    return kIcoBitsOffset + bits <= std::vector<std::uint8_t>().max_size();
}

std::vector<std::uint8_t> EncodeIcoFile(std::int64_t width, std::int64_t height,
                                        std::span<const std::uint8_t> colourBits,
                                        std::span<const std::uint8_t> maskBits)
{
    if (!IsEncodableIconSize(width, height))
        throw EInvalidGraphic(L"Bitmap image is not valid");
    const auto w = static_cast<std::uint32_t>(width);
    const auto h = static_cast<std::uint32_t>(height);
    // Both sizes fit 32 bits once the size is encodable.
    const auto colourSize = static_cast<std::uint32_t>(ColourBitsSize(w, h));
    const auto maskSize = static_cast<std::uint32_t>(MaskBitsSize(w, h));
    // The sizes written to the file are computed from the width and height, so the bits handed in
    // must match them exactly.
    if (colourBits.size() != colourSize || maskBits.size() != maskSize)
        throw EInvalidGraphic(L"Bitmap image is not valid");

    std::vector<std::uint8_t> file;
    file.reserve(kIcoBitsOffset + colourSize + maskSize);
    LittleEndianWriter out(file);

    // File header.
    out.U16(0);  // reserved
    out.U16(kIconResourceType);
    out.U16(1);  // image count
    // Directory entry.
    out.U8(w);   // low 8 bits: 256 is written as 0
    out.U8(h);   // the plain height
    out.U8(16);  // colour count
    out.U8(0);   // reserved
    out.U16(0);  // colour planes
    out.U16(0);  // bits per pixel
    out.U32(static_cast<std::uint32_t>(kImageHeadersSize) + colourSize + maskSize);
    out.U32(static_cast<std::uint32_t>(kIcoImageOffset));
    WriteIconImageHeader(out, w, h, 4, colourSize, 16);
    // The palette is stored blue first, with a fourth byte that is reserved and zero.
    for (const PaletteColour& colour : kStandardPalette) {
        out.U8(colour.blue);
        out.U8(colour.green);
        out.U8(colour.red);
        out.U8(0);
    }
    out.Bytes(colourBits);
    out.Bytes(maskBits);
    return file;
}

std::optional<std::vector<IcoEntry>> ParseIcoFile(const std::uint8_t* data, std::size_t size)
{
    // The header must be there in full before its fields are read.
    if (data == nullptr || size < kIcoHeaderSize)
        return std::nullopt;
    if (ReadU16(data) != 0 || ReadU16(data + 2) != kIconResourceType)
        return std::nullopt;
    const std::size_t count = ReadU16(data + 4);
    if (count == 0)
        return std::nullopt;
    // At most 65535 entries: the directory's size cannot overflow.
    const std::size_t directoryEnd = kIcoHeaderSize + count * kIcoEntrySize;
    // Checked before the loop, which reads every entry without further tests, and before memory is
    // reserved for `count` entries.
    if (directoryEnd > size)
        return std::nullopt;

    std::vector<IcoEntry> entries;
    entries.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* p = data + kIcoHeaderSize + i * kIcoEntrySize;
        IcoEntry entry{};
        // One byte cannot hold 256, so the format writes it as 0.
        entry.width = p[0] == 0 ? 256 : p[0];
        entry.height = p[1] == 0 ? 256 : p[1];
        entry.colourCount = p[2];
        entry.planes = ReadU16(p + 4);
        entry.bitCount = ReadU16(p + 6);
        entry.byteSize = ReadU32(p + 8);
        entry.offset = ReadU32(p + 12);
        // The offset is tested first, so the subtraction cannot wrap, whereas adding offset and
        // size could. In a file of 1000 bytes, an entry of 200 at offset 900 fails because 200 >
        // 100. Data overlapping the directory is refused too.
        if (entry.byteSize == 0 || entry.offset < directoryEnd || entry.offset > size ||
            entry.byteSize > size - entry.offset)
            return std::nullopt;
        entries.push_back(entry);
    }
    return entries;
}

// An exact match wins at once; otherwise the largest area does, even if another size is nearer:
// for 24 x 24 among 16, 32 and 48 squares the result is index 2. No entries give no index.
std::optional<std::size_t> ChooseIcoEntry(std::span<const IcoEntry> entries, int wantedWidth, int wantedHeight)
{
    std::optional<std::size_t> largest;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const IcoEntry& entry = entries[i];
        if (entry.width == wantedWidth && entry.height == wantedHeight)
            return i;
        const auto area = [](const IcoEntry& e) { return std::int64_t{e.width} * e.height; };
        // Only a strictly larger area replaces the choice, so the first of equal entries stays;
        // their colour depth is not compared.
        if (!largest || area(entry) > area(entries[*largest]))
            largest = i;
    }
    return largest;
}
