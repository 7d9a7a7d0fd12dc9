// Names kept end to end in one buffer, each followed by a NUL: the 100,000 names of a big folder take
// two allocations, made and freed at once, instead of one allocation each.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class NameTable {
public:
    void Add(std::string_view name);
    std::size_t Size() const { return spans_.size(); }

    std::string_view operator[](std::size_t index) const
    {
        return std::string_view(text_.data() + spans_[index].start, spans_[index].length);
    }
    // The same name as a C string.
    const char* CString(std::size_t index) const { return text_.data() + spans_[index].start; }

    // The same names in another order: name i of the result is name order[i] of this table.
    NameTable Reordered(const std::vector<std::size_t>& order) const;
    // The same, in place: only the names' places in the order change, their text stays where it is.
    // Sorting a big folder's names so touches no more memory than the order itself.
    void Reorder(const std::vector<std::size_t>& order);

private:
    // 32 bits each: a table holds at most 4 GiB of text, which Add makes sure of.
    struct Span {
        std::uint32_t start;
        std::uint32_t length;
    };
    std::string text_;
    std::vector<Span> spans_;
};
