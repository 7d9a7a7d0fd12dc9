#include "lists/NameTable.h"

#include <limits>
#include <stdexcept>

void NameTable::Add(std::string_view name)
{
    if (text_.size() + name.size() + 1 > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("Too many names to list");
    spans_.push_back({static_cast<std::uint32_t>(text_.size()), static_cast<std::uint32_t>(name.size())});
    text_.append(name);
    text_.push_back('\0');
}

NameTable NameTable::Reordered(const std::vector<std::size_t>& order) const
{
    NameTable reordered;
    reordered.text_.reserve(text_.size());
    reordered.spans_.reserve(order.size());
    for (std::size_t index : order)
        reordered.Add((*this)[index]);
    return reordered;
}

void NameTable::Reorder(const std::vector<std::size_t>& order)
{
    std::vector<Span> spans;
    spans.reserve(order.size());
    for (std::size_t index : order)
        spans.push_back(spans_[index]);
    spans_ = std::move(spans);
}
