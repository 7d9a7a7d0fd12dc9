// Names kept end to end in one buffer, each followed by a NUL: the 100,000 names of a big folder take
// two allocations, made and freed at once, instead of one allocation each.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class NameTable {
public:
    void Add(std::string_view name);
    std::size_t Size() const { return starts_.size(); }

    std::string_view operator[](std::size_t index) const;
    // The same name as a C string.
    const char* CString(std::size_t index) const { return text_.data() + starts_[index]; }

    // The same names in another order: name i of the result is name order[i] of this table.
    NameTable Reordered(const std::vector<std::size_t>& order) const;

private:
    std::string text_;
    std::vector<std::size_t> starts_;
};
