// Conversions between the program's ANSI texts and the platform's wide ones.
#pragma once

#include <string>
#include <string_view>

// The wide form of an ANSI text.
std::wstring WideFromAnsi(std::string_view text);

// The ANSI form of a wide text, as the platform's ANSI calls give it: characters the code page lacks
// become their best fit or '?'. `exact` tells whether the text came through unchanged.
std::string AnsiFromWide(std::wstring_view text, bool& exact);
