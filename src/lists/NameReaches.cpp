/*
 * Keeps a sparse list of exceptions sorted by index, which lookups search by halving; an index not
 * found there is reached by its text.
 */
#include "lists/NameReaches.h"

#include <algorithm>

namespace {

const NameReach kByText{};

}  // namespace

void NameReaches::Add(std::size_t index, NameReach reach)
{
    if (reach.how != path_rules::Reach::ByText)
        others_.emplace_back(index, std::move(reach));
}

const NameReach& NameReaches::operator[](std::size_t index) const
{
    auto found = std::lower_bound(others_.begin(), others_.end(), index,
                                  [](const auto& other, std::size_t wanted) { return other.first < wanted; });
    return found != others_.end() && found->first == index ? found->second : kByText;
}

void NameReaches::Reorder(const std::vector<std::size_t>& order)
{
    if (others_.empty())
        return;
    // The inverse of `order`: with order {2, 0, 1}, placeOf is {1, 2, 0}, so a record at index 2
    // moves to 0.
    std::vector<std::size_t> placeOf(order.size());
    for (std::size_t place = 0; place < order.size(); ++place)
        placeOf[order[place]] = place;
    for (auto& other : others_)
        other.first = placeOf[other.first];
    // The new indexes are out of order, and lower_bound needs them rising.
    std::sort(others_.begin(), others_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}
