// The wide form of the ANSI texts the program is still handed: the shell's STRRET_CSTR answers and the
// standard library's error texts.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// The wide form of an ANSI text.
std::wstring WideFromAnsi(std::string_view text, UINT codePage = CP_ACP);
