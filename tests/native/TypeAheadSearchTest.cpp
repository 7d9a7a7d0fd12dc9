// The typing search's prefix and its 500 ms rule, including a clock that wraps around.
#include <gtest/gtest.h>

#include "lists/TypeAheadSearch.h"

namespace {

struct Press {
    wchar_t key;
    std::uint32_t at;
    const wchar_t* prefix;
    bool search;
    bool consumed;
};

void ExpectPresses(std::initializer_list<Press> presses)
{
    TypeAheadSearch search;
    for (const Press& press : presses) {
        SCOPED_TRACE(testing::Message() << "key " << int(press.key) << " at " << press.at);
        TypeAheadSearch::Outcome outcome = search.Press(press.key, press.at);
        EXPECT_EQ(search.Prefix(), std::wstring(press.prefix));
        EXPECT_EQ(outcome.search, press.search);
        EXPECT_EQ(outcome.consumed, press.consumed);
    }
}

TEST(TypeAheadSearch, CharactersLessThan500MsApartFormAPrefix)
{
    ExpectPresses({{L'a', 100, L"a", true, true},
                   {L'b', 599, L"ab", true, true},
                   {L'c', 1099, L"c", true, true},  // exactly 500 ms: a new prefix
                   {L' ', 1200, L"c ", true, true},
                   {L'\u0416', 1300, L"c \u0416", true, true}});  // a letter beyond the code page
}

TEST(TypeAheadSearch, BackspaceShortensAndAnEmptyPrefixStillSearches)
{
    ExpectPresses({{L'a', 0, L"a", true, true},
                   {L'b', 10, L"ab", true, true},
                   {L'\b', 20, L"a", true, false},
                   {L'\b', 30, L"", true, false},
                   {L'\b', 40, L"", true, false}});
}

TEST(TypeAheadSearch, EnterEscapeAndControlKeysPassOnWithoutSearching)
{
    ExpectPresses({{L'a', 0, L"a", true, true},
                   {L'\r', 10, L"a", false, false},
                   {L'\x1b', 20, L"a", false, false},
                   {L'\t', 30, L"a", false, false}});
}

TEST(TypeAheadSearch, PauseIsMeasuredAcrossAClockWrap)
{
    ExpectPresses({{L'x', 0xFFFFFF00u, L"x", true, true},
                   {L'y', 0x00000010u, L"xy", true, true},
                   {L'z', 0x00000300u, L"z", true, true}});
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
