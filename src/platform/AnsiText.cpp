#include "platform/AnsiText.h"

std::wstring WideFromAnsi(std::string_view text, UINT codePage)
{
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    int length = MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), length);
    return wide;
}

std::string AnsiFromWide(std::wstring_view text, bool& exact, UINT codePage)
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

    // No flags and no default-character arguments: the only form that every ANSI code page takes.
    // UTF-8 (code page 65001, which Windows 10 and 11 can use as the ANSI code page) refuses
    // WC_NO_BEST_FIT_CHARS and lpUsedDefaultChar with ERROR_INVALID_FLAGS.
    const int size = static_cast<int>(text.size());
    int length = WideCharToMultiByte(codePage, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    ansi.assign(static_cast<std::size_t>(length), '\0');
    if (length == 0 ||
        WideCharToMultiByte(codePage, 0, text.data(), size, ansi.data(), length, nullptr, nullptr) == 0) {
        exact = false;  // a conversion that failed names nothing
        return {};
    }
    // Exact when the bytes read back give the same text: a best fit, a default character, or the
    // replacement of a lone surrogate in UTF-8 each give another one.
    exact = WideFromAnsi(ansi, codePage) == text;
    return ansi;
}
