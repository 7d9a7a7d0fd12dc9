// The text the error display shows: a period is added after a last character that sorts after it.
#include <gtest/gtest.h>

#include "platform/Errors.h"

namespace {

TEST(ErrorText, PeriodAfterALastCharacterThatSortsAfterIt)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Stream write error", "Stream write error."},
        {"Cannot create file C:\\x\\nuovo.ico", "Cannot create file C:\\x\\nuovo.ico."},
        {"Finito.", "Finito."},
        {"Davvero?", "Davvero?."},   // '?' sorts after '.'
        {"Attenzione!", "Attenzione!"},  // '!' sorts before '.'
        {"(tra parentesi)", "(tra parentesi)"},
        {"fine -", "fine -"},
        {"percorso C:\\", "percorso C:\\."},
        {"accentata \xE8", "accentata \xE8."},  // an 8-bit character sorts after it too
        {"", ""},
    };
    for (const auto& [message, shown] : cases)
        EXPECT_EQ(DisplayText(message), shown) << message;
}

TEST(ErrorText, ErrorsCarryTheirMessages)
{
    EXPECT_EQ(EFCreateError("C:\\a.ico").Message(), "Cannot create file C:\\a.ico");
    EXPECT_STREQ(EWriteError().what(), "Stream write error");
    EXPECT_EQ(EInvalidGraphic("Icon image is not valid").Message(), "Icon image is not valid");
}

}  // namespace
