// The text the error display shows: a period is added after a last character that sorts after it; the
// errors carry their messages in any script, and give them to the standard library's readers in UTF-8.
#include <gtest/gtest.h>

#include "platform/Errors.h"

namespace {

TEST(ErrorText, PeriodAfterALastCharacterThatSortsAfterIt)
{
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"Stream write error", L"Stream write error."},
        {L"Cannot create file C:\\x\\nuovo.ico", L"Cannot create file C:\\x\\nuovo.ico."},
        {L"Finito.", L"Finito."},
        {L"Davvero?", L"Davvero?."},       // '?' sorts after '.'
        {L"Attenzione!", L"Attenzione!"},  // '!' sorts before '.'
        {L"(tra parentesi)", L"(tra parentesi)"},
        {L"fine -", L"fine -"},
        {L"percorso C:\\", L"percorso C:\\."},
        {L"accentata \u00E8", L"accentata \u00E8."},  // a letter past ASCII sorts after it too
        {L"C:\\\u0414\u043E\u043A\u0443\u043C\u0435\u043D\u0442\u044B",
         L"C:\\\u0414\u043E\u043A\u0443\u043C\u0435\u043D\u0442\u044B."},
        {L"", L""},
    };
    for (const auto& [message, shown] : cases)
        EXPECT_EQ(DisplayText(message), shown) << Utf8FromWide(message);
}

// Each error the program raises, and the text its message box shows the user; the standard library's
// readers get the message in UTF-8.
TEST(ErrorText, EachErrorShowsTheUserItsMessageInItsOwnLetters)
{
    struct Row {
        const char* what;
        Exception error;
        std::wstring shown;
        std::string utf8;  // what() gives
    };
    const Row rows[] = {
        {"a file that cannot be created", EFCreateError(L"C:\\a.ico"), L"Cannot create file C:\\a.ico.",
         "Cannot create file C:\\a.ico"},
        {"the same in Cyrillic and Greek letters", EFCreateError(L"Z:\\\u0414\u043E\u043A\\\u03B1.ico"),
         L"Cannot create file Z:\\\u0414\u043E\u043A\\\u03B1.ico.",
         "Cannot create file Z:\\\xD0\x94\xD0\xBE\xD0\xBA\\\xCE\xB1.ico"},
        {"a write that fell short", EWriteError(), L"Stream write error.", "Stream write error"},
        {"an icon that cannot be read", EInvalidGraphic(L"Icon image is not valid"), L"Icon image is not valid.",
         "Icon image is not valid"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(DisplayText(row.error.Message()), row.shown);
        EXPECT_STREQ(row.error.what(), row.utf8.c_str());
    }
}

}  // namespace
