// The ANSI form of a name, by code page: the text the ANSI calls show, and whether that text, handed
// back, names the same name. Windows 10 and 11 can run with UTF-8 as the ANSI code page, which takes
// no conversion flags; under Wine UTF-7 stands in for that rule, as it refuses them too.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/AnsiText.h"

namespace {

struct ConversionCase {
    const char* why;
    UINT codePage;
    std::wstring name;
    std::string text;
    bool exact;
};

// clang-format off
const ConversionCase kCases[] = {
    {"ASCII", 1252, L"plain.txt", "plain.txt", true},
    {"a letter of the Western code page", 1252, L"\u00E8 accentato.txt", "\xE8 accentato.txt", true},
    {"Greek in the Western code page: its best fit", 1252, L"\u03B1bc.txt", "abc.txt", false},
    {"Japanese in the Western code page: no fit at all", 1252, L"\u65E5\u672C\u8A9E.txt", "???.txt", false},
    {"Greek in UTF-8", CP_UTF8, L"\u03B1bc.txt", "\xCE\xB1" "bc.txt", true},
    {"Japanese in UTF-8", CP_UTF8, L"\u65E5\u672C\u8A9E.txt", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E.txt", true},
    {"a character beyond the first plane in UTF-8", CP_UTF8, L"\U0001F600.txt", "\xF0\x9F\x98\x80.txt", true},
    {"a lone surrogate in UTF-8: the replacement character", CP_UTF8, std::wstring(1, wchar_t(0xD800)) + L".txt",
     "\xEF\xBF\xBD.txt", false},
    {"Japanese in the Japanese code page", 932, L"\u65E5\u672C\u8A9E.txt", "\x93\xFA\x96\x7B\x8C\xEA.txt", true},
    {"Greek in the Japanese code page", 932, L"\u03B1bc.txt", "\x83\xBF" "bc.txt", true},
    {"a Western letter in the Japanese code page: its best fit", 932, L"\u00E8.txt", "e.txt", false},
    {"a code page that takes no flags", CP_UTF7, L"\u03B1bc.txt", "+A7E-bc.txt", true},
    {"a code page the system does not have: nothing names the name", 12345, L"\u03B1bc.txt", "", false},
};
// clang-format on

TEST(AnsiText, EachCodePageSpellsANameOrSaysItCannot)
{
    for (const ConversionCase& c : kCases) {
        SCOPED_TRACE(c.why);
        bool exact = !c.exact;
        EXPECT_EQ(AnsiFromWide(c.name, exact, c.codePage), c.text);
        EXPECT_EQ(exact, c.exact);
        if (c.exact) {
            EXPECT_EQ(WideFromAnsi(c.text, c.codePage), c.name);
        }
    }
}

TEST(AnsiText, TheTestsRunUnderTheCodePageTheyWereStartedFor)
{
    // The test command runs the tables of names once more under UTF-8: that they then really meet it
    // is checked here, for the code page comes from the locale, which could fall back unnoticed.
    const char* expected = std::getenv("ZEFIROLO_ANSI_CODE_PAGE");
    if (!expected)
        GTEST_SKIP() << "no code page asked for";
    EXPECT_EQ(GetACP(), static_cast<UINT>(std::atoi(expected)));
}

}  // namespace
