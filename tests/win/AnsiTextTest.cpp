// The wide form of an ANSI text (the shell's STRRET_CSTR answers), by code page; and the code page the
// tests run under.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/AnsiText.h"

namespace {

struct ConversionCase {
    const char* why;
    UINT codePage;
    std::string text;
    std::wstring name;
};

// clang-format off
const ConversionCase kCases[] = {
    {"ASCII", 1252, "plain.txt", L"plain.txt"},
    {"a letter of the Western code page", 1252, "\xE8 accentato.txt", L"\u00E8 accentato.txt"},
    {"Greek in UTF-8", CP_UTF8, "\xCE\xB1" "bc.txt", L"\u03B1bc.txt"},
    {"a character beyond the first plane in UTF-8", CP_UTF8, "\xF0\x9F\x98\x80.txt", L"\U0001F600.txt"},
    {"Japanese in the Japanese code page", 932, "\x93\xFA\x96\x7B\x8C\xEA.txt", L"\u65E5\u672C\u8A9E.txt"},
    {"Greek in the Japanese code page", 932, "\x83\xBF" "bc.txt", L"\u03B1bc.txt"},
    {"an empty text", 1252, "", L""},
};
// clang-format on

TEST(AnsiText, EachCodePageReadsItsOwnBytes)
{
    for (const ConversionCase& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(WideFromAnsi(c.text, c.codePage), c.name);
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
