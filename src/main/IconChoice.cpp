/*
 * Decides by the extension alone, without opening the file, whether the chooser starts in the file
 * itself or where IconLocationOf points.
 */
#include "main/IconChoice.h"

#include <algorithm>
#include <array>
#include <cwctype>

#include "platform/Paths.h"

namespace {

constexpr std::array<const wchar_t*, 8> kOwnIconExtensions{L".exe", L".dll", L".ico", L".icl",
                                                           L".cpl", L".ocx", L".scr", L".mun"};

std::wstring LowerCaseExtension(const std::wstring& path)
{
    const std::size_t dot = path.rfind(L'.');
    const std::size_t slash = path.find_last_of(L"\\/");
    // A dot before the last slash belongs to a folder: in "C:\a.b\file" the dot is at 4 and the
    // slash at 6, so there is no extension.
    if (dot == std::wstring::npos || (slash != std::wstring::npos && dot < slash))
        return {};
    std::wstring extension = path.substr(dot);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    return extension;
}

}  // namespace

bool HoldsOwnIcons(const std::wstring& path)
{
    const std::wstring extension = LowerCaseExtension(path);
    // The comparison is exact: the list must stay in lower case, each entry with its dot.
    return std::any_of(kOwnIconExtensions.begin(), kOwnIconExtensions.end(),
                       [&](const wchar_t* own) { return extension == own; });
}

std::optional<IconLocation> ChooserStart(const std::wstring& path)
{
    if (path.empty())
        return std::nullopt;
    if (HoldsOwnIcons(path))
        return IconLocation{PlainPath(path), 0};
    return IconLocationOf(path);
}
