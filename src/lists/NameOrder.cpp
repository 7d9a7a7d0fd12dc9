#include "lists/NameOrder.h"

#include <algorithm>
#include <numeric>

namespace name_order {

std::vector<std::size_t> SortedOrder(const NameTable& keys)
{
    std::vector<std::size_t> order(keys.Size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    return order;
}

bool LandingWatch::Add(std::string_view key)
{
    // The name lands after every earlier key not greater than its own. The kept keys are the smallest
    // ones; every key not kept is at least the largest kept one. So while some kept key is greater
    // (or nothing has been dropped yet) the count among the kept keys is the exact count.
    auto after = std::upper_bound(smallest_.begin(), smallest_.end(), key,
                                  [](std::string_view a, const std::string& b) { return a < b; });
    bool exact = after != smallest_.end() || smallest_.size() <= position_;
    bool landed = exact && static_cast<std::size_t>(after - smallest_.begin()) == position_;
    if (smallest_.size() <= position_ || after != smallest_.end()) {
        smallest_.insert(after, std::string(key));
        if (smallest_.size() > position_ + 1)
            smallest_.pop_back();
    }
    return landed;
}

}  // namespace name_order
