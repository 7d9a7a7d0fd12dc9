// Lower case as the user's ANSI code page has it, accented letters included.
#pragma once

#include <windows.h>

#include <string>

inline std::string AnsiLowerCase(std::string text)
{
    if (!text.empty())
        CharLowerBuffA(text.data(), static_cast<DWORD>(text.size()));
    return text;
}
