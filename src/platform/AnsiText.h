// Conversions between the program's ANSI texts and the platform's wide ones.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// The wide form of an ANSI text.
std::wstring WideFromAnsi(std::string_view text, UINT codePage = CP_ACP);

// The ANSI form of a wide text, as the platform's ANSI calls give it: characters the code page lacks
// become their best fit or its default character. `exact` tells whether the text came through
// unchanged, that is whether the ANSI form, handed back to the platform, names the same text.
std::string AnsiFromWide(std::wstring_view text, bool& exact, UINT codePage = CP_ACP);
