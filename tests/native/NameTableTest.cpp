// The names of a folder kept end to end in one buffer.
#include <gtest/gtest.h>

#include <cstring>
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

TEST(NameTable, ReorderedHoldsTheNamesInTheOrderGivenAndLeavesTheOriginalAsItWas)
{
    NameTable table = TableOf(kNames);
    const std::vector<std::size_t> order{5, 3, 1, 4, 0, 2};
    NameTable reordered = table.Reordered(order);
    ASSERT_EQ(reordered.Size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(reordered[i], kNames[order[i]]) << i;
        EXPECT_EQ(std::string(reordered.CString(i)), kNames[order[i]]) << i;
    }
    for (std::size_t i = 0; i < kNames.size(); ++i)
        EXPECT_EQ(table[i], kNames[i]) << i;
    EXPECT_EQ(table.Reordered({}).Size(), 0u);
}

}  // namespace
