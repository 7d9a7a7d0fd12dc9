#include "platform/IconLocation.h"

#include <windows.h>

#include <shellapi.h>

#include "platform/LateBound.h"
#include "platform/Paths.h"

std::optional<IconLocation> IconLocationOf(const std::wstring& path)
{
    // The shell's path parser takes the plain form of a path only.
    SHFILEINFOW info{};
    if (!late::SHGetFileInfoW(PlainPath(path).c_str(), 0, &info, sizeof info, SHGFI_ICONLOCATION) ||
        info.szDisplayName[0] == L'\0')
        return std::nullopt;
    return IconLocation{info.szDisplayName, info.iIcon};
}
