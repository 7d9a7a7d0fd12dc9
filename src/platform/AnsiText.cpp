#include "platform/AnsiText.h"

#include <windows.h>

std::wstring WideFromAnsi(std::string_view text)
{
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    int length = MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), length);
    return wide;
}

std::string AnsiFromWide(std::wstring_view text, bool& exact)
{
    // Most names are plain ASCII, which every ANSI code page spells as it is; the file list converts
    // each name of a folder, so these skip the platform's conversion.
    std::string ansi(text.size(), '\0');
    bool ascii = true;
    for (std::size_t i = 0; i < text.size() && ascii; ++i) {
        ascii = text[i] < 0x80;
        ansi[i] = static_cast<char>(text[i]);
    }
    exact = true;
    if (ascii || text.empty())
        return ansi;

    const int size = static_cast<int>(text.size());
    BOOL usedDefault = FALSE;
    int length = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), size, nullptr, 0, nullptr, &usedDefault);
    ansi.assign(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), size, ansi.data(), length, nullptr, &usedDefault);
    if (!usedDefault)
        return ansi;  // every character has its own: the best-fit conversion would give the same bytes
    exact = false;
    length = WideCharToMultiByte(CP_ACP, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    ansi.assign(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), size, ansi.data(), length, nullptr, nullptr);
    return ansi;
}
