// The UTF-8 form of wide texts: each length of character, surrogate pairs, and the lone surrogates
// that name no character.
#include <gtest/gtest.h>

#include "platform/Utf8.h"

namespace {

TEST(Utf8, EveryLengthOfCharacterAndLoneSurrogates)
{
    const std::pair<std::wstring, std::string> cases[] = {
        {L"", ""},
        {L"abc", "abc"},
        {L"\u00E8", "\xC3\xA8"},                                               // two bytes
        {L"\u0416\u03A9", "\xD0\x96\xCE\xA9"},                                 // Cyrillic, Greek
        {L"\u65E5\u672C", "\xE6\x97\xA5\xE6\x9C\xAC"},                         // three bytes
        {L"\u07FF\u0800\uFFFF", "\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF"},           // each form's last and first
        {std::wstring{wchar_t(0xD83D), wchar_t(0xDE00)}, "\xF0\x9F\x98\x80"},  // a pair: one character
        {std::wstring{L'a', wchar_t(0xD83D)}, "a\xEF\xBF\xBD"},                // a high one at the end
        {std::wstring{wchar_t(0xDE00), L'b'},
         "\xEF\xBF\xBD"
         "b"},  // a low one alone
        {std::wstring{wchar_t(0xD83D), wchar_t(0xD83D), wchar_t(0xDE00)}, "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
    };
    for (const auto& [wide, utf8] : cases)
        EXPECT_EQ(Utf8FromWide(wide), utf8) << utf8;
}

}  // namespace
