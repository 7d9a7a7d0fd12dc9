// Lower case as the platform has it, accented and other scripts' letters included.
#pragma once

#include <windows.h>

#include <string>

inline std::wstring LowerCase(std::wstring text)
{
    if (!text.empty())
        CharLowerBuffW(text.data(), static_cast<DWORD>(text.size()));
    return text;
}
