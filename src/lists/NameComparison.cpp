/*
 * Compares names and makes their sort keys under one locale and one set of flags, so that sorting
 * by key and comparing directly agree.
 */
#include "lists/NameComparison.h"

namespace {

// Used by both CompareStringW and LCMapStringW; a flag changed for one alone would make the two
// orders differ.
constexpr DWORD kFlags = NORM_IGNORECASE;

}  // namespace

int CompareNames(std::wstring_view a, std::wstring_view b)
{
    return CompareStringW(LOCALE_USER_DEFAULT, kFlags, a.data(), static_cast<int>(a.size()), b.data(),
                          static_cast<int>(b.size()));
}

bool BeginsWith(std::wstring_view name, std::wstring_view prefix)
{
    return name.size() >= prefix.size() && CompareNames(name.substr(0, prefix.size()), prefix) == CSTR_EQUAL;
}

std::string_view SortKeyMaker::KeyOf(const wchar_t* name)
{
    constexpr DWORD kKeyFlags = LCMAP_SORTKEY | kFlags;
    // The key's size is counted in bytes, its own terminating NUL included.
    int bytes = LCMapStringW(LOCALE_USER_DEFAULT, kKeyFlags, name, -1, reinterpret_cast<LPWSTR>(key_.data()),
                             static_cast<int>(key_.size()));
    // Zero means the call failed, as with a buffer too small: the size is then asked for and the
    // buffer, once grown, serves later names.
    if (bytes == 0) {
        key_.resize(static_cast<size_t>(LCMapStringW(LOCALE_USER_DEFAULT, kKeyFlags, name, -1, nullptr, 0)));
        bytes = LCMapStringW(LOCALE_USER_DEFAULT, kKeyFlags, name, -1, reinterpret_cast<LPWSTR>(key_.data()),
                             static_cast<int>(key_.size()));
    }
    return std::string_view(key_.data(), bytes > 0 ? static_cast<size_t>(bytes) - 1 : 0);
}
