#include "lists/NameTable.h"

void NameTable::Add(std::string_view name)
{
    starts_.push_back(text_.size());
    text_.append(name);
    text_.push_back('\0');
}

std::string_view NameTable::operator[](std::size_t index) const
{
    std::size_t end = index + 1 < starts_.size() ? starts_[index + 1] : text_.size();
    return std::string_view(text_).substr(starts_[index], end - 1 - starts_[index]);
}

NameTable NameTable::Reordered(const std::vector<std::size_t>& order) const
{
    NameTable reordered;
    reordered.text_.reserve(text_.size());
    reordered.starts_.reserve(order.size());
    for (std::size_t index : order)
        reordered.Add((*this)[index]);
    return reordered;
}
