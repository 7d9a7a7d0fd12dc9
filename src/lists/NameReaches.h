// How each name of a list is reached, kept only for the names that their text does not reach: nearly
// every name of a big folder is reached by its text, and a record for each would be most of the
// memory its reading touches.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "lists/ListedName.h"

class NameReaches {
public:
    // Records how the name at `index` is reached; indexes come in rising order.
    void Add(std::size_t index, NameReach reach);
    // How the name at `index` is reached: by its text unless recorded otherwise.
    const NameReach& operator[](std::size_t index) const;

    // The names put in another order: name i afterwards is name order[i] before (order holds each
    // index once).
    void Reorder(const std::vector<std::size_t>& order);

private:
    std::vector<std::pair<std::size_t, NameReach>> others_;  // by index, rising
};
