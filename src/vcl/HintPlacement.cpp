#include "vcl/HintPlacement.h"

#include <vector>

#include "platform/Handles.h"

std::wstring ShortHint(const std::wstring& hint)
{
    return hint.substr(0, hint.find(L'|'));
}

namespace {

// The rows of a 1-bit bitmap, top row first, each padded to 4 bytes as GetDIBits gives them.
struct MaskRows {
    int width = 0;
    int height = 0;
    std::vector<BYTE> bytes;

    size_t Stride() const { return static_cast<size_t>(width + 31) / 32 * 4; }
    bool Bit(int x, int y) const
    {
        BYTE byte = bytes[static_cast<size_t>(y) * Stride() + static_cast<size_t>(x) / 8];
        return (byte >> (7 - x % 8)) & 1;  // the leftmost pixel in the highest bit
    }
};

MaskRows ReadMask(HBITMAP bitmap)
{
    MaskRows rows;
    BITMAP info{};
    if (!GetObjectW(bitmap, sizeof info, &info))
        return rows;
    rows.width = info.bmWidth;
    rows.height = info.bmHeight;
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colours[2];
    } format{};
    format.header.biSize = sizeof format.header;
    format.header.biWidth = rows.width;
    format.header.biHeight = -rows.height;  // top row first
    format.header.biPlanes = 1;
    format.header.biBitCount = 1;
    format.header.biCompression = BI_RGB;
    rows.bytes.resize(rows.Stride() * static_cast<size_t>(rows.height));
    ScopedWindowDc screen(nullptr);
    if (!GetDIBits(screen.get(), bitmap, 0, static_cast<UINT>(rows.height), rows.bytes.data(),
                   reinterpret_cast<BITMAPINFO*>(&format), DIB_RGB_COLORS))
        rows = MaskRows{};
    return rows;
}

}  // namespace

int PointerImageDepth(HCURSOR cursor)
{
    ICONINFO icon{};
    if (!cursor || !GetIconInfo(cursor, &icon))
        return GetSystemMetrics(SM_CYCURSOR);
    // GetIconInfo makes the bitmaps for the caller.
    UniqueBitmap mask(icon.hbmMask);
    UniqueBitmap colour(icon.hbmColor);
    MaskRows rows = ReadMask(mask.get());
    int hotspot = static_cast<int>(icon.yHotspot);
    if (rows.bytes.empty())
        return GetSystemMetrics(SM_CYCURSOR) - hotspot;
    // A cursor without colours keeps its AND mask above its XOR mask in one bitmap of twice the height.
    bool monochrome = !colour;
    int imageHeight = monochrome ? rows.height / 2 : rows.height;
    int lowestRow = -1;
    for (int y = imageHeight - 1; y >= 0 && lowestRow < 0; --y) {
        for (int x = 0; x < rows.width; ++x) {
            bool opaque = !rows.Bit(x, y);  // AND mask clear: the image covers the screen there
            bool inverted = monochrome && rows.Bit(x, y + imageHeight);
            if (opaque || inverted) {
                lowestRow = y;
                break;
            }
        }
    }
    if (lowestRow < 0)
        lowestRow = imageHeight - 1;
    return lowestRow + 1 - hotspot;
}
