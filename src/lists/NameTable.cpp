/*
 * Appends each name to the last block and records its place in a span, through which it is read
 * and reordered.
 */
#include "lists/NameTable.h"

#include <cstring>
#include <stdexcept>

void NameTable::Add(std::string_view name)
{
    if (name.size() >= kBlockBytes)
        throw std::length_error("Name too long to list");
    // With no block yet, used_ equals kBlockBytes, so the first name also allocates here.
    if (used_ + name.size() + 1 > kBlockBytes) {
        if (blocks_.size() >= (std::size_t{1} << (32 - kBlockBits)))
            throw std::length_error("Too many names to list");
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(kBlockBytes));
        used_ = 0;
    }
    char* text = blocks_.back().get() + used_;
    std::memcpy(text, name.data(), name.size());
    text[name.size()] = '\0';
    // Block 2 at offset 5 gives (2 << 16) | 5 = 131077; CString takes it apart again.
    spans_.push_back({static_cast<std::uint32_t>(((blocks_.size() - 1) << kBlockBits) | used_),
                      static_cast<std::uint32_t>(name.size())});
    used_ += name.size() + 1;
}

void NameTable::Reorder(const std::vector<std::size_t>& order)
{
    std::vector<Span> spans;
    spans.reserve(order.size());
    for (std::size_t index : order)
        spans.push_back(spans_[index]);
    spans_ = std::move(spans);
}
