/*
 * Asks Windows for a volume's label or flags, turning a failed call into an empty result.
 */
#include "lists/VolumeInfo.h"

std::wstring VolumeLabel(const std::string& root)
{
    wchar_t label[MAX_PATH + 1] = {};
    const std::wstring wideRoot(root.begin(), root.end());  // a letter, a colon and a backslash
    if (!GetVolumeInformationW(wideRoot.c_str(), label, MAX_PATH + 1, nullptr, nullptr, nullptr, nullptr, 0))
        return {};
    return label;
}

std::optional<DWORD> VolumeFlags(const std::wstring& root)
{
    DWORD flags = 0;
    if (!GetVolumeInformationW(root.c_str(), nullptr, 0, nullptr, nullptr, &flags, nullptr, 0))
        return std::nullopt;
    // Zero here means a volume without flags, which nullopt keeps apart from a failure.
    return flags;
}
