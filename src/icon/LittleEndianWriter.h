// Appends little-endian integers and raw bytes to a byte vector: the byte order of the icon files.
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
