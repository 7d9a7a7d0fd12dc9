#include "ColouredFiles.h"

#include <shellapi.h>

#include <set>
#include <stdexcept>

#include "icon/IcoFormat.h"
#include "platform/Handles.h"

namespace testing_support {

namespace {

std::string BesideThisExe(const std::string& name)
{
    char self[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, self, MAX_PATH);
    const std::string path(self, length);
    return path.substr(0, path.find_last_of('\\') + 1) + name;
}

std::string CopyInto(const TempFolder& folder, const std::string& source, const std::string& name)
{
    const std::string target = folder / name;
    if (!CopyFileA(BesideThisExe(source).c_str(), target.c_str(), TRUE))
        throw std::runtime_error("cannot copy " + BesideThisExe(source) + " to " + target);
    return target;
}

}  // namespace

std::string AddColouredProgram(const TempFolder& folder, const std::string& name)
{
    return CopyInto(folder, "coloured_program.exe", name);
}

std::string AddColouredIconFile(const TempFolder& folder, const std::string& name)
{
    return CopyInto(folder, "coloured.ico", name);
}

std::size_t IconPicture::OpaqueColours() const
{
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i < rgb.size(); ++i)
        if (!transparent[i])
            colours.insert(rgb[i]);
    return colours.size();
}

IconPicture ReadIconPicture(HICON icon)
{
    ICONINFO info{};
    if (!icon || !GetIconInfo(icon, &info))
        throw std::runtime_error("not an icon");
    const UniqueBitmap colour(info.hbmColor);
    const UniqueBitmap mask(info.hbmMask);
    BITMAP size{};
    if (!colour || !GetObjectA(colour.get(), sizeof size, &size))
        throw std::runtime_error("the icon has no colour bitmap");
    IconPicture picture;
    picture.width = size.bmWidth;
    picture.height = size.bmHeight;
    const auto count = static_cast<std::size_t>(size.bmWidth) * static_cast<std::size_t>(size.bmHeight);
    picture.rgb.resize(count);
    std::vector<std::uint32_t> maskPixels(count);
    const UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    BITMAPINFO format{};
    format.bmiHeader = {sizeof format.bmiHeader, size.bmWidth, -size.bmHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    // Both read as 32-bit pixels: the mask's set bits come out white.
    if (GetDIBits(dc.get(), colour.get(), 0, static_cast<UINT>(size.bmHeight), picture.rgb.data(), &format,
                  DIB_RGB_COLORS) != size.bmHeight ||
        GetDIBits(dc.get(), mask.get(), 0, static_cast<UINT>(size.bmHeight), maskPixels.data(), &format,
                  DIB_RGB_COLORS) != size.bmHeight)
        throw std::runtime_error("cannot read the icon's bitmaps");
    for (std::uint32_t& rgb : picture.rgb)
        rgb &= 0xFFFFFF;
    for (std::uint32_t bit : maskPixels)
        picture.transparent.push_back((bit & 0xFFFFFF) != 0);
    return picture;
}

IconPicture ColouredPicture()
{
    const std::string path = BesideThisExe("coloured.ico");
    const UniqueIcon loaded(static_cast<HICON>(LoadImageA(nullptr, path.c_str(), IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                                                          GetSystemMetrics(SM_CYICON), LR_LOADFROMFILE)));
    if (!loaded)
        throw std::runtime_error("LoadImageA refused " + path);
    return ReadIconPicture(loaded.get());
}

IconPicture ReducedToStandardColours(const IconPicture& picture)
{
    IconPicture reduced = picture;
    for (std::uint32_t& rgb : reduced.rgb) {
        const int red = rgb >> 16 & 0xFF, green = rgb >> 8 & 0xFF, blue = rgb & 0xFF;
        int bestDistance = 1 << 30;
        for (const PaletteColour& c : kStandardPalette) {
            const int distance = (red - c.red) * (red - c.red) + (green - c.green) * (green - c.green) +
                                 (blue - c.blue) * (blue - c.blue);
            if (distance < bestDistance) {
                bestDistance = distance;
                rgb = std::uint32_t{c.red} << 16 | std::uint32_t{c.green} << 8 | c.blue;
            }
        }
    }
    return reduced;
}

IconPicture ShellIconPicture(const std::string& path)
{
    SHFILEINFOA info{};
    SHGetFileInfoA(path.c_str(), 0, &info, sizeof info, SHGFI_ICON);
    const UniqueIcon icon(info.hIcon);
    return ReadIconPicture(icon.get());
}

IconPicture GenericIconPicture()
{
    const TempFolder folder;
    return ShellIconPicture(folder.AddFile("sconosciuto.tipo-che-nessuno-registra"));
}

}  // namespace testing_support
