// Names kept end to end in blocks of 64 Ki characters, each followed by a NUL: the 100,000 names of a big folder
// take a few dozen allocations instead of one each. Blocks, not one growing buffer: a buffer that
// doubles touches twice the memory it ends with, and fresh memory is most of what a big folder's
// reading costs beyond the enumeration itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// Of `char` for the sort keys, of `wchar_t` for the names themselves.
template <class Char>
class BasicNameTable {
public:
    using View = std::basic_string_view<Char>;

    // Adds a name of less than 64 Ki characters (a file's name is at most a few hundred, its sort key
    // a few times that); a longer one is refused with std::length_error.
    void Add(View name);
    std::size_t Size() const { return spans_.size(); }

    View operator[](std::size_t index) const { return View(CString(index), spans_[index].length); }
    // The same name as a C string.
    const Char* CString(std::size_t index) const
    {
        const Span& span = spans_[index];
        return blocks_[span.start >> kBlockBits].get() + (span.start & (kBlockSize - 1));
    }

    // Puts the names in another order: name i afterwards is name order[i] before. Only the names'
    // places change, their text stays where it is: sorting a big folder's names so touches no more
    // memory than the order itself.
    void Reorder(const std::vector<std::size_t>& order);

private:
    static constexpr unsigned kBlockBits = 16;
    static constexpr std::size_t kBlockSize = std::size_t{1} << kBlockBits;
    // 32 bits each: the start counts the block in its high bits, which allows 65,536 blocks (4 GiB).
    struct Span {
        std::uint32_t start;
        std::uint32_t length;
    };
    std::vector<std::unique_ptr<Char[]>> blocks_;
    std::size_t used_ = kBlockSize;  // characters taken in the last block; full when there is none
    std::vector<Span> spans_;
};

using NameTable = BasicNameTable<char>;
using WideNameTable = BasicNameTable<wchar_t>;
