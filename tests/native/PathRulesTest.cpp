// Which listed names the ANSI calls reach by their text, and how the others are reached.
#include <gtest/gtest.h>

#include <string>

#include "platform/PathRules.h"

namespace {

using path_rules::Reach;

struct ReachCase {
    const char* why;
    // False when the text does not spell the real name, as with a best-fit "abc.txt" that belongs
    // to another file. Such a text is never used to reach the name, however plain it looks.
    bool exact;
    std::string text;
    // Empty when the file has none. A short name is no help if it holds a syntax character itself:
    // BS\X~FCK and A?~1.TXT both end at ByWideName.
    std::string shortName;
    Reach reach;
};

// clang-format off
const ReachCase kCases[] = {
    {"a plain name", true, "plain.txt", "", Reach::ByText},
    {"a plain name that also has a short name", true, "long name.txt", "LONGNA~1.TXT", Reach::ByText},
    {"a Western European name of the code page", true, "\xE8 accentato.txt", "_ACCEN~1.TXT", Reach::ByText},
    {"a name the code page cannot spell", false, "a\xDF? greco.txt", "____~PVI.TXT", Reach::ByShortName},
    {"a best-fit name that is another file's", false, "abc.txt", "_BC~~FDV.TXT", Reach::ByShortName},
    {"a name the code page cannot spell, without a short name", false, "???.txt", "", Reach::ByWideName},
    {"a best-fit name without a short name", false, "abc.txt", "", Reach::ByWideName},
    {"a trailing dot", true, "twin.", "TWIN~3LU", Reach::ByShortName},
    {"a trailing space", true, "twin ", "TWIN~BIK", Reach::ByShortName},
    {"a trailing dot after an extension", true, "twin.txt.", "TWIN~DKA.TXT", Reach::ByShortName},
    {"a trailing dot without a short name", true, "twin.", "", Reach::ByVerbatimPath},
    {"a device name with an extension", true, "aux.log", "", Reach::ByVerbatimPath},
    {"a numbered device", true, "com1.txt", "", Reach::ByVerbatimPath},
    {"a device in capitals", true, "PRN", "", Reach::ByVerbatimPath},
    {"a device with two extensions and a short name", true, "lpt1.x.y", "LPT1~PWF.Y", Reach::ByShortName},
    {"a device with spaces before its dot", true, "aux .txt", "AUX_~TYP.TXT", Reach::ByShortName},
    {"a console device", true, "conout$", "", Reach::ByVerbatimPath},
    {"a wildcard", true, "a*b.txt", "A_B~~Y0Z.TXT", Reach::ByShortName},
    {"a question mark", true, "a?b.txt", "A_B~~P2T.TXT", Reach::ByShortName},
    {"a DOS wildcard", true, "a\"b.txt", "A_B~~Q03.TXT", Reach::ByShortName},
    {"a pipe", true, "pipe|x", "PIPE~MNR", Reach::ByShortName},
    {"a wildcard without a short name: the verbatim form keeps it", true, "a*b.txt", "", Reach::ByWideName},
    {"a control character", true, "a\x01" "b.txt", "", Reach::ByWideName},
    {"a backslash, in the short name too", true, "bs\\x", "BS\\X~FCK", Reach::ByWideName},
    {"a short name that is no better", false, "a?.txt", "A?~1.TXT", Reach::ByWideName},
    {"an empty name", true, "", "", Reach::ByWideName},
};
// clang-format on

TEST(PathRules, EachNameIsReachedTheShortestWayThatNamesIt)
{
    for (const ReachCase& c : kCases) {
        SCOPED_TRACE(c.why);
        // The order of preference shows in the pairs of cases. "twin." is exact but would be
        // altered, so it goes by its short name, and without one by the verbatim path. "a*b.txt"
        // also prefers its short name, but without one it needs the wide name, because the
        // verbatim form keeps the wildcard.
        EXPECT_EQ(path_rules::ChooseReach(c.exact, c.text, c.shortName), c.reach);
    }
}

TEST(PathRules, DeviceNamesAndTrailingDotsAndSpacesAreTakenOthersLeftAlone)
{
    // Device names count in any case, with any number of extensions and with spaces before the
    // dot. The digit after com may also be the superscript byte 0xB9.
    for (const char* name : {"aux", "AUX.log", "con.txt", "nul", "prn.a.b", "com1.txt", "COM9", "lpt3.doc",
                             "com\xB9.txt", "conin$", "CONOUT$.x", "nul .txt", "name.", "name ", "a.b.", "."})
        EXPECT_TRUE(path_rules::PathRulesMayAlter(name)) << name;
    // Near misses that must stay untouched: com and lpt need exactly one digit, so "com.txt" and
    // "com12.txt" are ordinary names, as are longer words that begin with a device name. A leading
    // space is harmless, unlike a trailing one.
    for (const char* name : {"auxiliary.log", "console.txt", "coma.txt", "com.txt", "com12.txt", "lpt", "clock$x",
                             "xaux.log", "null", "a.b", " lead.txt", "plain", ""})
        EXPECT_FALSE(path_rules::PathRulesMayAlter(name)) << name;
}

TEST(PathRules, SyntaxCharactersAreSeparatorsWildcardsPipesAndControlCharacters)
{
    // Tab and 0x1F stand for the control characters, which count just as the separators and
    // wildcards do.
    for (const char* name : {"a\\b", "a/b", "a*b", "a?b", "a\"b", "a<b", "a>b", "a|b", "a\tb", "\x1f"})
        EXPECT_TRUE(path_rules::HasSyntaxCharacter(name)) << name;
    // A colon is left to the platform: under Wine a name holding one opens as it is.
    for (const char* name : {"plain.txt", "x:y.txt", "a b", "\xE8\x80\xFF", "a$b", "[x]", "a;b,c"})
        EXPECT_FALSE(path_rules::HasSyntaxCharacter(name)) << name;
}

}  // namespace
