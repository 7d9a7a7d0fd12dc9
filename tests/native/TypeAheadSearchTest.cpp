// The typing search's prefix and its 500 ms rule, including a clock that wraps around.
#include <gtest/gtest.h>

#include "lists/TypeAheadSearch.h"

namespace {

struct Press {
    char key;
    std::uint32_t at;
    const char* prefix;
    bool search;
    bool consumed;
};

void ExpectPresses(std::initializer_list<Press> presses)
{
    TypeAheadSearch search;
    for (const Press& press : presses) {
        SCOPED_TRACE(testing::Message() << "key " << int(press.key) << " at " << press.at);
        TypeAheadSearch::Outcome outcome = search.Press(press.key, press.at);
        EXPECT_EQ(search.Prefix(), press.prefix);
        EXPECT_EQ(outcome.search, press.search);
        EXPECT_EQ(outcome.consumed, press.consumed);
    }
}

TEST(TypeAheadSearch, CharactersLessThan500MsApartFormAPrefix)
{
    ExpectPresses({{'a', 100, "a", true, true},
                   {'b', 599, "ab", true, true},
                   {'c', 1099, "c", true, true},  // exactly 500 ms: a new prefix
                   {' ', 1200, "c ", true, true}});
}

TEST(TypeAheadSearch, BackspaceShortensAndAnEmptyPrefixStillSearches)
{
    ExpectPresses({{'a', 0, "a", true, true},
                   {'b', 10, "ab", true, true},
                   {'\b', 20, "a", true, false},
                   {'\b', 30, "", true, false},
                   {'\b', 40, "", true, false}});
}

TEST(TypeAheadSearch, EnterEscapeAndControlKeysPassOnWithoutSearching)
{
    ExpectPresses({{'a', 0, "a", true, true},
                   {'\r', 10, "a", false, false},
                   {'\x1b', 20, "a", false, false},
                   {'\t', 30, "a", false, false}});
}

TEST(TypeAheadSearch, PauseIsMeasuredAcrossAClockWrap)
{
    ExpectPresses({{'x', 0xFFFFFF00u, "x", true, true},
                   {'y', 0x00000010u, "xy", true, true},
                   {'z', 0x00000300u, "z", true, true}});
}

// Ctrl+C is the icon's copy except amid a typed name: a name is being typed from its first character
// until its pause runs out, across a clock's wrap too, and not before anything is typed.
TEST(TypeAheadSearch, ANameIsBeingTypedUntilItsPauseRunsOut)
{
    TypeAheadSearch search;
    EXPECT_FALSE(search.Typing(0));
    search.Press('a', 0xFFFFFF00u);
    EXPECT_TRUE(search.Typing(0xFFFFFF00u));
    EXPECT_TRUE(search.Typing(0xFFFFFF00u + 499));
    EXPECT_FALSE(search.Typing(0xFFFFFF00u + 500));
    search.Press('\b', 0xFFFFFF10u);  // the name erased: nothing is being typed
    EXPECT_FALSE(search.Typing(0xFFFFFF20u));
}

}  // namespace
