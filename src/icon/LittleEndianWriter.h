// Appends little-endian integers and raw bytes to a byte vector: the byte order of the icon files; and
// the 40-byte header of an icon's bitmap image written with it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

class LittleEndianWriter {
public:
    explicit LittleEndianWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    void U8(std::uint32_t value) { out_.push_back(static_cast<std::uint8_t>(value & 0xFF)); }
    void U16(std::uint32_t value)
    {
        U8(value);
        U8(value >> 8);
    }
    void U32(std::uint32_t value)
    {
        U16(value & 0xFFFF);
        U16(value >> 16);
    }
    void Bytes(std::span<const std::uint8_t> bytes) { out_.insert(out_.end(), bytes.begin(), bytes.end()); }

private:
    std::vector<std::uint8_t>& out_;
};

// The header of a width x height bitmap image in an icon file: its height doubled, for the colour rows
// and the mask rows together; uncompressed; `colourBitsSize` bytes of colour bits, `coloursUsed`
// entries of colour table after it.
inline void WriteIconImageHeader(LittleEndianWriter& out, std::uint32_t width, std::uint32_t height,
                                 std::uint32_t bitCount, std::uint32_t colourBitsSize, std::uint32_t coloursUsed)
{
    out.U32(40);  // header size
    out.U32(width);
    out.U32(2 * height);
    out.U16(1);  // planes
    out.U16(bitCount);
    out.U32(0);  // uncompressed
    out.U32(colourBitsSize);
    out.U32(0);  // horizontal resolution
    out.U32(0);  // vertical resolution
    out.U32(coloursUsed);
    out.U32(0);  // important colours
}
