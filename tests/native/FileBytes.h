// Reading the little-endian fields of a file's bytes in the host tests of the file formats.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace file_bytes {

using Bytes = std::vector<std::uint8_t>;

inline std::uint32_t U16At(const Bytes& bytes, std::size_t offset)
{
    return bytes.at(offset) | bytes.at(offset + 1) << 8;
}

inline std::uint32_t U32At(const Bytes& bytes, std::size_t offset)
{
    return U16At(bytes, offset) | U16At(bytes, offset + 2) << 16;
}

}  // namespace file_bytes
