/*
 * Builds a shortcut's icon with the link arrow drawn on it, at a requested size. The path leads to
 * an icon location, the location to a stored icon, and that to an icon of the wanted size. The
 * arrow comes from the shell's image list of the same size, or from the system module where no
 * list gives one. Both are then read as pixels, blended and made into a new icon. Without a base
 * icon the result is empty; a failure later on gives the base icon without its arrow.
 */
#include "platform/ShortcutIcon.h"

#include <windows.h>

#include <commctrl.h>
#include <commoncontrols.h>
#include <shlobj.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "icon/IconPixels.h"
#include "platform/ComPtr.h"
#include "platform/IconLocation.h"
#include "platform/LateBound.h"
#include "platform/StoredIconAt.h"

namespace {

// IID_IImageList, which the import libraries do not hold.
constexpr IID kImageListInterface = {0x46eb5926, 0x582e, 0x4017, {0x9f, 0xdf, 0xe8, 0x99, 0x8d, 0xaa, 0x09, 0x50}};

// The shell's own picture of the arrow, where its image lists hold none: the shortcut overlay icon its
// module stores (resource 30 of shell32.dll).
UniqueIcon StoredLinkArrow(int size)
{
    wchar_t system[MAX_PATH] = L"";
    const UINT length = GetSystemDirectoryW(system, MAX_PATH);
    // For a buffer that is too small the call returns the length it needs, so a value of MAX_PATH
    // or more means that no path was written.
    if (length == 0 || length >= MAX_PATH)
        return UniqueIcon();
    const std::optional<StoredIcon> arrow = StoredIconAt(IconLocation{std::wstring(system) + L"\\shell32.dll", -30});
    return arrow ? IconOfStoredIcon(*arrow, size) : UniqueIcon();
}

// The shell's link arrow in its system image list of `size` pixels, else the one its module stores.
UniqueIcon LinkArrow(int size)
{
    const int overlay = late::SHGetIconOverlayIndexW(nullptr, IDO_SHGIOI_LINK);
    // Overlay indexes count from 1, and the call gives -1 on failure.
    if (overlay < 1)
        return StoredLinkArrow(size);
    for (int list : {SHIL_SMALL, SHIL_LARGE, SHIL_EXTRALARGE, SHIL_JUMBO}) {
        IImageList* found = nullptr;
        if (FAILED(late::SHGetImageList(list, kImageListInterface, reinterpret_cast<void**>(&found))) || !found)
            continue;
        const UniqueCom<IImageList> images(found);
        int width = 0;
        int height = 0;
        if (FAILED(images->GetIconSize(&width, &height)) || width != size || height != size)
            continue;
        // An overlay index is no image index: the list first translates it to the position of the
        // picture, which GetIcon then takes.
        int image = -1;
        HICON arrow = nullptr;
        if (SUCCEEDED(images->GetOverlayImage(overlay, &image)) && image >= 0 &&
            SUCCEEDED(images->GetIcon(image, ILD_TRANSPARENT, &arrow)))
            return UniqueIcon(arrow);
    }
    return StoredLinkArrow(size);
}

// `top` laid over `bottom` by its alpha; both straight alpha, of one size.
void LayOver(BgraImage& bottom, const BgraImage& top)
{
    for (std::size_t i = 0; i + 3 < bottom.pixels.size(); i += 4) {
        const unsigned a = top.pixels[i + 3];
        const unsigned b = bottom.pixels[i + 3];
        // Source-over blending, divided by the resulting alpha because the colours are not
        // premultiplied. With a = 128 over b = 255, out is 128 + 127 = 255; a channel of 200 over
        // 100 becomes (25600 + 12700) / 255 = 150.
        const unsigned out = a + b * (255 - a) / 255;
        // Both pixels are fully transparent: there is no colour to work out, and the division
        // below would be by zero.
        if (out == 0)
            continue;
        for (std::size_t c = 0; c < 3; ++c)
            bottom.pixels[i + c] =
                static_cast<std::uint8_t>((top.pixels[i + c] * a + bottom.pixels[i + c] * b * (255 - a) / 255) / out);
        bottom.pixels[i + 3] = static_cast<std::uint8_t>(out);
    }
}

// An icon of the picture: its colours with their alpha, and a mask set where alpha is 0.
UniqueIcon IconOf(const BgraImage& picture)
{
    BITMAPV5HEADER header{};
    header.bV5Size = sizeof header;
    header.bV5Width = picture.width;
    // A negative height makes the rows run from the top down, and 32-bit rows have no padding, so
    // the pixels can be copied in one block.
    header.bV5Height = -picture.height;
    header.bV5Planes = 1;
    header.bV5BitCount = 32;
    header.bV5Compression = BI_RGB;
    void* bits = nullptr;
    const UniqueBitmap colour(
        CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!colour || !bits)
        return UniqueIcon();
    std::copy(picture.pixels.begin(), picture.pixels.end(), static_cast<std::uint8_t*>(bits));
    // CreateBitmap takes rows padded to 16 bits: a width of 20 gives 35 / 16 * 2 = 4 bytes.
    const std::size_t rowBytes = (static_cast<std::size_t>(picture.width) + 15) / 16 * 2;  // words
    std::vector<std::uint8_t> maskBits(rowBytes * static_cast<std::size_t>(picture.height), 0);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.pixels[4 * (static_cast<std::size_t>(y) * picture.width + x) + 3] == 0)
                maskBits[y * rowBytes + x / 8] |= static_cast<std::uint8_t>(0x80 >> x % 8);
    const UniqueBitmap mask(CreateBitmap(picture.width, picture.height, 1, 1, maskBits.data()));
    ICONINFO parts{TRUE, 0, 0, mask.get(), colour.get()};
    // CreateIconIndirect copies both bitmaps, so they can be freed on return.
    return UniqueIcon(CreateIconIndirect(&parts));
}

}  // namespace

bool IsShortcutFile(const std::wstring& path)
{
    const std::size_t dot = path.find_last_of(L'.');
    // A backslash after the last dot means that the dot belongs to a folder's name, as in
    // "C:\a.lnk\b". The comparison ignores case.
    return dot != std::wstring::npos && path.find(L'\\', dot) == std::wstring::npos &&
           CompareStringOrdinal(path.c_str() + dot, -1, L".lnk", -1, TRUE) == CSTR_EQUAL;
}

UniqueIcon ShortcutIconWithArrow(const std::wstring& path, int size)
{
    const std::optional<IconLocation> location = IconLocationOf(path);
    const std::optional<StoredIcon> stored = location ? StoredIconAt(*location) : std::nullopt;
    UniqueIcon icon = stored ? IconOfStoredIcon(*stored, size) : UniqueIcon();
    if (!icon)
        return icon;
    const UniqueIcon arrow = LinkArrow(size);
    if (!arrow)
        return icon;
    BgraImage picture = ReadIconPixels(icon.get());
    const BgraImage over = ReadIconPixels(arrow.get());
    // LayOver indexes both pixel arrays by the length of the bottom one, so the sizes must match
    // before it runs.
    if (over.width != picture.width || over.height != picture.height)
        return icon;
    LayOver(picture, over);
    UniqueIcon drawn = IconOf(picture);
    return drawn ? std::move(drawn) : std::move(icon);
}
