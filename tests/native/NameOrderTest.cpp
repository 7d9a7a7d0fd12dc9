// Where names land in a sorted list, checked against the slow way of inserting them one at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "lists/NameOrder.h"

namespace {

// The position each key lands at when inserted after its equals into a sorted vector.
std::vector<std::size_t> SlowLandings(const std::vector<std::string>& keys)
{
    std::vector<std::string> sorted;
    std::vector<std::size_t> landings;
    for (const std::string& key : keys) {
        // upper_bound points behind the equal keys, so "b", "a", "b" land at 0, 0 and 2.
        auto at = std::upper_bound(sorted.begin(), sorted.end(), key);
        // The index is taken before the insertion, which may move the vector's storage and
        // invalidate the iterator.
        landings.push_back(static_cast<std::size_t>(at - sorted.begin()));
        sorted.insert(at, key);
    }
    return landings;
}

TEST(LandingWatch, AgreesWithInsertingOneAtATime)
{
    // A fixed seed makes a failing trial repeat on the next run.
    std::mt19937 random(12345);
    for (int trial = 0; trial < 300; ++trial) {
        std::size_t count = 1 + random() % 400;
        std::size_t alphabet = 1 + random() % 50;  // small alphabets give many equal keys
        // Every third trial watches position 100, the others one of 0 to 19. Short lists may never
        // reach the watched position, and then no Add may report it.
        std::size_t position = trial % 3 == 0 ? 100 : random() % 20;
        std::vector<std::string> keys;
        for (std::size_t i = 0; i < count; ++i)
            keys.push_back(std::string(1 + random() % 2, static_cast<char>('a' + random() % alphabet)));
        std::vector<std::size_t> expected = SlowLandings(keys);

        name_order::LandingWatch watch(position);
        for (std::size_t i = 0; i < keys.size(); ++i)
            ASSERT_EQ(watch.Add(keys[i]), expected[i] == position)
                << "trial " << trial << ", name " << i << " of " << count;
    }
}

TEST(LandingWatch, NamesInOrderLandAtTheEndAndReachPosition100Once)
{
    name_order::LandingWatch watch(100);
    int landings = 0;
    for (int i = 0; i < 1000; ++i) {
        char key[8];
        std::snprintf(key, sizeof key, "%04d", i);
        // Add's true counts as 1. Padding to four digits makes text order equal number order, so
        // "0100" lands at 100 and later names land beyond it.
        landings += watch.Add(key);
    }
    EXPECT_EQ(landings, 1);
}

TEST(LandingWatch, NamesInReverseOrderNeverReachPosition100)
{
    name_order::LandingWatch watch(100);
    // Each name sorts before all earlier ones and lands at 0.
    for (int i = 1000; i > 0; --i) {
        char key[8];
        std::snprintf(key, sizeof key, "%04d", i);
        EXPECT_FALSE(watch.Add(key));
    }
}

TEST(SortedOrder, SortsByKeyAndKeepsTheReadingOrderOfEqualKeys)
{
    NameTable keys;
    for (const char* key : {"b", "a", "b", "\x01", "a", ""})
        keys.Add(key);
    // These are indexes into the input: "" is 5, "\x01" is 3, then the two "a" (1, 4) and the two
    // "b" (0, 2).
    const std::vector<std::size_t> expected{5, 3, 1, 4, 0, 2};
    EXPECT_EQ(name_order::SortedOrder(keys), expected);
}

}  // namespace
