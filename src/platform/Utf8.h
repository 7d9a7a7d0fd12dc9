// UTF-8, the form in which the standard library's errors carry their texts.
#pragma once

#include <string>
#include <string_view>

// The UTF-8 form of a text in UTF-16 (one code point per unit where wchar_t is wider). A lone
// surrogate, which names no character, becomes U+FFFD, the replacement character.
std::string Utf8FromWide(std::wstring_view text);
