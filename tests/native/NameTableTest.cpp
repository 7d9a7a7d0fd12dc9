// The names of a folder kept end to end in one buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "lists/NameTable.h"

namespace {

const std::vector<std::string> kNames{"beta.txt", "", "a", std::string(255, 'n'), "con spazi .txt", "\xE8.txt"};

NameTable TableOf(const std::vector<std::string>& names)
{
    NameTable table;
    for (const std::string& name : names)
        table.Add(name);
    return table;
}

TEST(NameTable, GivesBackEachNameWholeAndAsACString)
{
    NameTable table = TableOf(kNames);
    ASSERT_EQ(table.Size(), kNames.size());
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        EXPECT_EQ(table[i], kNames[i]) << i;
        EXPECT_EQ(std::strlen(table.CString(i)), kNames[i].size()) << i;
        EXPECT_EQ(std::string(table.CString(i)), kNames[i]) << i;
    }
    EXPECT_EQ(NameTable().Size(), 0u);
}

TEST(NameTable, ReorderPutsTheNamesInTheOrderGivenInPlace)
{
    NameTable table = TableOf(kNames);
    const std::vector<std::size_t> order{5, 3, 1, 4, 0, 2};
    table.Reorder(order);
    ASSERT_EQ(table.Size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(table[i], kNames[order[i]]) << i;
        EXPECT_EQ(std::string(table.CString(i)), kNames[order[i]]) << i;
    }
    table.Reorder({});
    EXPECT_EQ(table.Size(), 0u);
}

TEST(NameTable, KeepsEveryNameWholeAcrossItsBlocks)
{
    // Names of every length up to 255, more of them than one block of 64 KiB holds: some end a block
    // exactly, some do not fit in what is left of one.
    std::vector<std::string> names;
    for (std::size_t i = 0; i < 3000; ++i)
        names.push_back(std::string(i % 256, static_cast<char>('a' + i % 26)) + std::to_string(i));
    NameTable table = TableOf(names);
    ASSERT_EQ(table.Size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        ASSERT_EQ(table[i], names[i]) << i;
        ASSERT_EQ(std::strlen(table.CString(i)), names[i].size()) << i;
    }
}

TEST(NameTable, RefusesANameOf64KiBOrMore)
{
    NameTable table;
    table.Add(std::string(65535, 'x'));
    EXPECT_THROW(table.Add(std::string(65536, 'x')), std::length_error);
    ASSERT_EQ(table.Size(), 1u);
    EXPECT_EQ(table[0].size(), 65535u);
}

}  // namespace
