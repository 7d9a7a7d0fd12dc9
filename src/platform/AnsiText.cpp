/*
 * Converts ANSI text to UTF-16 with one call to measure and one to fill.
 */
#include "platform/AnsiText.h"

std::wstring WideFromAnsi(std::string_view text, UINT codePage)
{
    // MultiByteToWideChar fails on a size of zero.
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    int length = MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), length);
    return wide;
}
