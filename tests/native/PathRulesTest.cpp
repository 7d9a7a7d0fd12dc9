// Which names the path rules would misread in a plain path, given in UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "platform/PathRules.h"

namespace {

TEST(PathRules, DeviceNamesAndTrailingDotsAndSpacesAreTakenOthersLeftAlone)
{
    for (const char* name :
         {"aux", "AUX.log", "con.txt", "nul", "prn.a.b", "com1.txt", "COM9", "lpt3.doc", "com\xC2\xB9.txt",
          "lpt\xC2\xB3", "conin$", "CONOUT$.x", "nul .txt", "name.", "name ", "a.b.", "."})
        EXPECT_TRUE(path_rules::PathRulesMayAlter(name)) << name;
    for (const char* name : {"auxiliary.log", "console.txt", "coma.txt", "com.txt", "com12.txt", "lpt", "clock$x",
                             "xaux.log", "null", "com\xC2\xB9\xC2\xB9", "a.b", " lead.txt", "plain", ""})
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
