// How the file list orders its names, kept free of the platform so that it can be checked on its own.
// Names are compared by sort keys (byte strings that compare like the platform's case-insensitive
// comparison); names with equal keys keep the order in which they were read.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lists/NameTable.h"

namespace name_order {

// The order of `keys` as a permutation: result[i] is the index of the name shown at position i.
std::vector<std::size_t> SortedOrder(const NameTable& keys);

// Watches names being added, one at a time in the order they are read, to a list that keeps them
// sorted, and tells when one lands at a given position (counting from 0). A name lands after the
// names already there whose keys equal its own. Keeps only the `position + 1` smallest keys seen,
// so each name costs O(log position).
class LandingWatch {
public:
    explicit LandingWatch(std::size_t position) : position_(position) {}

    // Adds the next name's key; true when that name lands exactly at the watched position.
    bool Add(std::string_view key);

private:
    std::size_t position_;
    std::vector<std::string> smallest_;  // sorted; at most position_ + 1 keys
};

}  // namespace name_order
