/*
 * Puts the coloured files into a test's folder and builds the pictures that shown or saved icons
 * are compared with. Expected pictures come from Windows' icon loader or the shell, and can be
 * reduced to the standard palette. Missing files and refused loads throw, so a broken setup is not
 * mistaken for a wrong picture.
 */
#include "ColouredFiles.h"

#include <shellapi.h>

#include <stdexcept>

#include "icon/IcoFormat.h"
#include "platform/Handles.h"

namespace testing_support {

namespace {

std::string CopyInto(const TempFolder& folder, const std::string& source, const std::string& name)
{
    const std::string target = folder / name;
    // TRUE refuses to overwrite, so a name already used in the folder throws.
    if (!CopyFileA(BesideThisTest(source).c_str(), target.c_str(), TRUE))
        throw std::runtime_error("cannot copy " + BesideThisTest(source) + " to " + target);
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

IconPicture ColouredPicture()
{
    const std::string path = BesideThisTest("coloured.ico");
    const UniqueIcon loaded(static_cast<HICON>(LoadImageA(
        nullptr, path.c_str(), IMAGE_ICON, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), LR_LOADFROMFILE)));
    if (!loaded)
        throw std::runtime_error("LoadImageA refused " + path);
    return ReadIconPicture(loaded.get());
}

IconPicture ReducedToStandardColours(const IconPicture& picture)
{
    IconPicture reduced = picture;
    for (std::uint32_t& rgb : reduced.rgb) {
        // The channels are taken out first because `rgb` is overwritten during the search.
        const int red = rgb >> 16 & 0xFF, green = rgb >> 8 & 0xFF, blue = rgb & 0xFF;
        int bestDistance = 1 << 30;
        for (const PaletteColour& c : kStandardPalette) {
            const int distance = (red - c.red) * (red - c.red) + (green - c.green) * (green - c.green) +
                                 (blue - c.blue) * (blue - c.blue);
            // Strictly less keeps the lower index on a tie. The largest distance, 3 * 255 * 255 =
            // 195075, is below the starting value, so the first entry is always taken.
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
    // The shell hands over an icon that the caller must destroy.
    const UniqueIcon icon(info.hIcon);
    return ReadIconPicture(icon.get());
}

IconPicture GenericIconPicture()
{
    // The file has to exist while the shell is asked, so the folder lives until the picture is
    // read.
    const TempFolder folder;
    return ShellIconPicture(folder.AddFile("sconosciuto.tipo-che-nessuno-registra"));
}

}  // namespace testing_support
