#include "platform/ShellIconAtSize.h"

#include <shlobj.h>

#include "platform/LateBound.h"
#include "platform/Paths.h"
#include "platform/ShellItems.h"

namespace {

// Where the handler says the icon is, and how to read it from there.
struct IconLocation {
    wchar_t file[MAX_PATH] = L"";
    int index = 0;
    UINT flags = 0;  // GIL_NOTFILENAME, GIL_SIMULATEDOC...
};

// The icon at `location` read at `size`, as the shell reads it for a handler that leaves the reading to
// its caller; the flags ask for what the handler wants done with it (a document page drawn around it).
UniqueIcon IconAtLocation(const IconLocation& location, UINT sizes)
{
    HICON icon = nullptr;
    if (late::SHDefExtractIconW(location.file, location.index, location.flags, &icon, nullptr, sizes) != S_OK)
        return UniqueIcon();
    return UniqueIcon(icon);
}

}  // namespace

UniqueIcon ShellIconAtSize(const std::wstring& widePath, int size)
{
    // The shell's parser takes no `\\?\` path, and past MAX_PATH it may make an item of a path it has
    // cut short: such a file has no item to ask.
    const std::wstring path = WideLongPath(widePath);
    if (path.size() >= MAX_PATH)
        return UniqueIcon();
    const UniqueItemIdList item = ItemListOf(path);
    if (!item)
        return UniqueIcon();
    const UniqueCom<IExtractIconW> handler = IconHandlerOf(item.get());
    if (!handler)
        return UniqueIcon();
    IconLocation location;
    // S_FALSE: the handler has no icon of its own and the shell would show its default one, which the
    // caller has already.
    if (handler->GetIconLocation(GIL_FORSHELL, location.file, MAX_PATH, &location.index, &location.flags) != S_OK)
        return UniqueIcon();

    const UINT sizes = MAKELONG(size, GetSystemMetrics(SM_CXSMICON));
    HICON drawn = nullptr;
    const HRESULT extracted =
        handler->Extract(location.file, static_cast<UINT>(location.index), &drawn, nullptr, sizes);
    if (extracted == S_FALSE)
        return IconAtLocation(location, sizes);
    UniqueIcon own(SUCCEEDED(extracted) ? drawn : nullptr);
    if (own && IconWidth(own.get()) == size)
        return own;
    // A handler that draws the icon of a file-and-index location at a size of its own, not the one asked
    // for (Wine's handler of plain files gives the system's large icon at any size): without
    // GIL_NOTFILENAME that location is the file and index of the icon, which the shell reads at the size.
    if (!(location.flags & GIL_NOTFILENAME)) {
        if (UniqueIcon read = IconAtLocation(location, sizes))
            return read;
    }
    return own;
}

int IconWidth(HICON icon)
{
    ICONINFO parts{};
    if (!icon || !GetIconInfo(icon, &parts))
        return 0;
    // Both bitmaps are copies made for us.
    const UniqueBitmap colour(parts.hbmColor);
    const UniqueBitmap mask(parts.hbmMask);
    BITMAP size{};
    GetObjectA(colour ? colour.get() : mask.get(), sizeof size, &size);
    return size.bmWidth;
}
