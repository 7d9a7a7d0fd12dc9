#include "platform/IconChooser.h"

#include <string>

#include "platform/LateBound.h"

namespace {

// Room for a path of any length the file calls take; the chooser gives back what the user picked there.
constexpr UINT kPathRoom = 32768;

}  // namespace

std::optional<IconLocation> PickIconDialog(HWND owner, const IconLocation& start)
{
    std::wstring file = start.file;
    file.resize(kPathRoom, L'\0');
    int index = start.index;
    if (late::PickIconDlg(owner, file.data(), kPathRoom, &index) != 1)
        return std::nullopt;
    file.resize(file.find(L'\0'));
    return IconLocation{file, index};
}

UniqueIcon IconAtLocation(const IconLocation& location, int size)
{
    HICON icon = nullptr;
    const UINT sizes = static_cast<UINT>(size) | (static_cast<UINT>(size) << 16);  // large and small alike
    if (late::SHDefExtractIconW(location.file.c_str(), location.index, 0, &icon, nullptr, sizes) != S_OK)
        return UniqueIcon();
    return UniqueIcon(icon);
}
