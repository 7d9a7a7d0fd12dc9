/*
 * Appends each name to the last block and notes its start and length, so that sorting moves only
 * these notes. A block is never resized, so views handed out stay valid while names are added.
 */
#include "lists/NameTable.h"

#include <cstring>
#include <stdexcept>

template <class Char>
void BasicNameTable<Char>::Add(View name)
{
    if (name.size() >= kBlockSize)
        throw std::length_error("Name too long to list");
    // The 1 is the NUL's place. used_ begins at kBlockSize, so the first name opens the first
    // block.
    if (used_ + name.size() + 1 > kBlockSize) {
        if (blocks_.size() >= (std::size_t{1} << (32 - kBlockBits)))
            throw std::length_error("Too many names to list");
        blocks_.push_back(std::make_unique_for_overwrite<Char[]>(kBlockSize));
        used_ = 0;
    }
    Char* text = blocks_.back().get() + used_;
    std::memcpy(text, name.data(), name.size() * sizeof(Char));
    text[name.size()] = Char{};
    // Offset 5 in the third block gives 0x20005.
    spans_.push_back({static_cast<std::uint32_t>(((blocks_.size() - 1) << kBlockBits) | used_),
                      static_cast<std::uint32_t>(name.size())});
    used_ += name.size() + 1;
}

template <class Char>
void BasicNameTable<Char>::Reorder(const std::vector<std::size_t>& order)
{
    std::vector<Span> spans;
    spans.reserve(order.size());
    for (std::size_t index : order)
        spans.push_back(spans_[index]);
    spans_ = std::move(spans);
}

template class BasicNameTable<char>;
template class BasicNameTable<wchar_t>;
