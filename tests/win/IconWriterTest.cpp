// The icon file writer against real icon handles: icons made here from known pictures are written, and
// the files are read back by Windows' own icon loader and compared pixel by pixel and mask bit by mask bit.
// The same files, with the pictures expected of them, are left for the readers outside Windows
// (tests/readers) in the folder ZEFIROLO_ARTIFACT_DIR names, by the readers' own run of this test.
#include "icon/IconWriter.h"

#include "ColouredFiles.h"
#include "Fixtures.h"
#include "Pixels.h"
#include "icon/IcoFormat.h"
#include "platform/Errors.h"
#include "platform/Handles.h"

#include <gtest/gtest.h>

#include <shellapi.h>

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using testing_support::IconPicture;
using testing_support::ReadIconPicture;
using testing_support::WriteFileBytes;

// A picture to make an icon from, top row first: 0xAARRGGBB per pixel and its mask.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;
    std::vector<bool> transparent;

    std::size_t At(int x, int y) const { return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x; }
};

std::uint32_t Rgb(const PaletteColour& c)
{
    return std::uint32_t{c.red} << 16 | std::uint32_t{c.green} << 8 | c.blue;
}

// The colour index a pixel becomes at 16 colours: the nearest colour of the table by squared RGB distance,
// the lower index on a tie. (This is how Wine's GDI maps colours, measured; no dithering.)
int NearestStandardColour(std::uint32_t argb)
{
    const int red = argb >> 16 & 0xFF, green = argb >> 8 & 0xFF, blue = argb & 0xFF;
    int best = 0;
    int bestDistance = 1 << 30;
    for (int i = 0; i < 16; ++i) {
        const PaletteColour& c = kStandardPalette[static_cast<std::size_t>(i)];
        const int distance =
            (red - c.red) * (red - c.red) + (green - c.green) * (green - c.green) + (blue - c.blue) * (blue - c.blue);
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

enum class Colouring {
    StandardColours,  // every pixel one of the 16 colours, no alpha channel
    ManyColours,      // arbitrary colours with an alpha channel: 0 where transparent, some half-transparent
};

Picture MakePicture(int width, int height, Colouring colouring)
{
    Picture p;
    p.width = width;
    p.height = height;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    p.argb.resize(count);
    p.transparent.resize(count);
    // Colours that lie half-way between two of the table, and near ones on either side.
    const std::uint32_t ties[] = {0x400000, 0xA0A0A0, 0x004000, 0x000040, 0xE0E0E0, 0x606060, 0x9F9F9F, 0xC0C0C1};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t i = p.At(x, y);
            if (colouring == Colouring::StandardColours) {
                p.transparent[i] = (x + 2 * y) % 7 == 0 || x == width - 1;
                p.argb[i] = Rgb(kStandardPalette[static_cast<std::size_t>((x + 3 * y + x * y / 7) % 16)]);
            } else {
                p.transparent[i] = (x + y) % 4 == 0 || y == height - 1;
                const auto u = static_cast<std::uint32_t>(x), v = static_cast<std::uint32_t>(y);
                std::uint32_t rgb =
                    ((u * 37 + v * 11) & 0xFF) << 16 | ((u * 13 ^ v * 29) & 0xFF) << 8 | ((u * v * 7 + 91) & 0xFF);
                if (y == 0 && static_cast<std::size_t>(x) < std::size(ties))
                    rgb = ties[x];
                const std::uint32_t alpha = p.transparent[i] ? 0 : (x % 5 == 2 ? 0x80 : 0xFF);
                p.argb[i] = alpha << 24 | rgb;
            }
        }
    }
    return p;
}

// The bits as the file holds them: rows from the bottom up, padded to 4 bytes.
Bytes ColourBitsOf(const Picture& p)
{
    const auto row = static_cast<std::size_t>(ColourRowSize(static_cast<std::uint32_t>(p.width)));
    Bytes bits(row * static_cast<std::size_t>(p.height));
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const auto index = static_cast<std::uint8_t>(NearestStandardColour(p.argb[p.At(x, y)]));
            bits[row * static_cast<std::size_t>(p.height - 1 - y) + x / 2] |=
                static_cast<std::uint8_t>(x % 2 ? index : index << 4);
        }
    return bits;
}

Bytes MaskBitsOf(const Picture& p)
{
    const auto row = static_cast<std::size_t>(MaskRowSize(static_cast<std::uint32_t>(p.width)));
    Bytes bits(row * static_cast<std::size_t>(p.height));
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (p.transparent[p.At(x, y)])
                bits[row * static_cast<std::size_t>(p.height - 1 - y) + x / 8] |=
                    static_cast<std::uint8_t>(0x80 >> x % 8);
    return bits;
}

template <std::size_t N>
struct BitmapInfoWithColours {
    BITMAPINFOHEADER header;
    RGBQUAD colours[N];
};

BITMAPINFOHEADER DibHeader(int width, int height, WORD bitCount)
{
    BITMAPINFOHEADER header{};
    header.biSize = sizeof(header);
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = bitCount;
    header.biCompression = BI_RGB;
    return header;
}

// A colour icon made the way programs make them: a 32-bit colour bitmap and a 1-bit mask.
UniqueIcon MakeIcon(const Picture& p)
{
    BITMAPINFO colourInfo{};
    colourInfo.bmiHeader = DibHeader(p.width, -p.height, 32);
    void* pixels = nullptr;
    const UniqueBitmap colour(::CreateDIBSection(nullptr, &colourInfo, DIB_RGB_COLORS, &pixels, nullptr, 0));
    if (!colour)
        throw std::runtime_error("cannot make the colour bitmap");
    std::copy(p.argb.begin(), p.argb.end(), static_cast<std::uint32_t*>(pixels));
    ::GdiFlush();

    const UniqueBitmap mask(::CreateBitmap(p.width, p.height, 1, 1, nullptr));
    BitmapInfoWithColours<2> maskInfo{DibHeader(p.width, p.height, 1), {{0, 0, 0, 0}, {255, 255, 255, 0}}};
    const Bytes maskBits = MaskBitsOf(p);
    const UniqueMemoryDc dc(::CreateCompatibleDC(nullptr));
    if (!mask || ::SetDIBits(dc.get(), mask.get(), 0, static_cast<UINT>(p.height), maskBits.data(),
                             reinterpret_cast<BITMAPINFO*>(&maskInfo), DIB_RGB_COLORS) != p.height)
        throw std::runtime_error("cannot make the mask bitmap");

    ICONINFO info{TRUE, 0, 0, mask.get(), colour.get()};
    UniqueIcon icon(::CreateIconIndirect(&info));
    if (!icon)
        throw std::runtime_error("cannot make the icon");
    return icon;
}

std::string Describe(std::uint32_t colour, bool transparent)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%08x %s", static_cast<unsigned>(colour), transparent ? "transparent" : "opaque");
    return text;
}

// Compares what an icon shows with the picture reduced to 16 colours; describes the first differences.
testing::AssertionResult ShowsPicture(const IconPicture& shown, const Picture& expected)
{
    if (shown.width != expected.width || shown.height != expected.height)
        return testing::AssertionFailure() << "size " << shown.width << " x " << shown.height << ", expected "
                                           << expected.width << " x " << expected.height;
    std::ostringstream differences;
    int count = 0;
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x) {
            const std::size_t i = expected.At(x, y);
            const std::uint32_t rgb =
                Rgb(kStandardPalette[static_cast<std::size_t>(NearestStandardColour(expected.argb[i]))]);
            if (shown.rgb[i] == rgb && shown.transparent[i] == expected.transparent[i])
                continue;
            if (++count <= 5)
                differences << "\n  (" << x << ", " << y << "): " << Describe(shown.rgb[i], shown.transparent[i])
                            << ", expected " << Describe(rgb, expected.transparent[i]) << " made from "
                            << Describe(expected.argb[i], expected.transparent[i]);
        }
    if (count == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << count << " pixels differ:" << differences.str();
}

std::string GetEnvironment(const char* name)
{
    char value[MAX_PATH];
    const DWORD length = ::GetEnvironmentVariableA(name, value, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::string(value, length) : std::string();
}

// ---- Icons written and read back ---------------------------------------------------------------------

struct IconCase {
    const char* name;
    int width;
    int height;
    Colouring colouring;
    // Instead of an icon drawn here, the shell's icon of a coloured file of this name (its extension
    // chooses the kind); the picture expected is what the icon shows.
    const char* shellFile = nullptr;
};

void PrintTo(const IconCase& c, std::ostream* os)
{
    *os << c.name;
}

class WrittenIcon : public testing::TestWithParam<IconCase> {
protected:
    void SetUp() override
    {
        if (GetParam().shellFile) {
            ShellIconOfColouredFile(GetParam().shellFile);
            return;
        }
        picture_ = MakePicture(GetParam().width, GetParam().height, GetParam().colouring);
        icon_ = MakeIcon(picture_);
    }

    void ShellIconOfColouredFile(const std::string& name)
    {
        const std::string path = name.ends_with(".exe") ? testing_support::AddColouredProgram(folder_, name)
                                                        : testing_support::AddColouredIconFile(folder_, name);
        SHFILEINFOA info{};
        SHGetFileInfoA(path.c_str(), 0, &info, sizeof info, SHGFI_ICON);
        icon_ = UniqueIcon(info.hIcon);
        ASSERT_TRUE(icon_) << "no shell icon for " << name;
        const testing_support::IconPicture shown = testing_support::ReadIconPicture(icon_.get());
        // The file's own picture, in many colours, not the generic icon of a file.
        ASSERT_TRUE(shown == testing_support::ColouredPicture())
            << "the shell's icon of " << name << " is not its own picture (" << shown.OpaqueColours() << " colours)";
        picture_.width = shown.width;
        picture_.height = shown.height;
        picture_.transparent = shown.transparent;
        for (std::uint32_t rgb : shown.rgb)
            picture_.argb.push_back(0xFF000000 | rgb);
        // At 16 colours it is still a picture of most of them.
        ASSERT_GE(testing_support::ReducedToStandardColours(shown).OpaqueColours(), 12u);
    }

    testing_support::TempFolder folder_;
    Picture picture_;
    UniqueIcon icon_;
};

TEST_P(WrittenIcon, HoldsTheColoursReducedToSixteenAndTheMask)
{
    const Bytes file = WriteIconFile(icon_.get());

    // The whole file, padding included, is what the encoder makes of the expected bits.
    const Bytes colourBits = ColourBitsOf(picture_);
    const Bytes maskBits = MaskBitsOf(picture_);
    ASSERT_EQ(file.size(), kIcoBitsOffset + colourBits.size() + maskBits.size());
    const auto colourStart = file.begin() + static_cast<std::ptrdiff_t>(kIcoBitsOffset);
    const auto maskStart = colourStart + static_cast<std::ptrdiff_t>(colourBits.size());
    EXPECT_TRUE(Bytes(colourStart, maskStart) == colourBits) << "colour bits differ";
    EXPECT_TRUE(Bytes(maskStart, file.end()) == maskBits) << "mask bits differ";
    EXPECT_TRUE(file == EncodeIcoFile(picture_.width, picture_.height, colourBits, maskBits)) << "headers differ";
}

TEST_P(WrittenIcon, IsReadBackByWindowsOwnLoader)
{
    const testing_support::TempFolder folder;
    const Bytes file = WriteIconFile(icon_.get());
    const std::string path = folder / "icon.ico";
    WriteFileBytes(path, file.data(), file.size());

    const UniqueIcon loaded(static_cast<HICON>(::LoadImageA(nullptr, path.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE)));

    ASSERT_TRUE(loaded) << "LoadImageA refused the file";
    EXPECT_TRUE(ShowsPicture(ReadIconPicture(loaded.get()), picture_));
}

// Leaves the file and the picture expected of it for tests/readers/check_ico_with_pillow.py: the size,
// then one line a row, top row first, of the colour indices in hex, then one a row of the mask (1 =
// transparent).
TEST_P(WrittenIcon, IsLeftForTheReadersOutsideWindows)
{
    const std::string folder = GetEnvironment("ZEFIROLO_ARTIFACT_DIR");
    ASSERT_FALSE(folder.empty()) << "ZEFIROLO_ARTIFACT_DIR names no folder to leave the files in";
    ::CreateDirectoryA(folder.c_str(), nullptr);
    const Bytes file = WriteIconFile(icon_.get());

    std::ostringstream expected;
    expected << "size " << picture_.width << " " << picture_.height << "\n";
    for (int y = 0; y < picture_.height; ++y) {
        for (int x = 0; x < picture_.width; ++x)
            expected << "0123456789abcdef"[NearestStandardColour(picture_.argb[picture_.At(x, y)])];
        expected << "\n";
    }
    for (int y = 0; y < picture_.height; ++y) {
        for (int x = 0; x < picture_.width; ++x)
            expected << (picture_.transparent[picture_.At(x, y)] ? '1' : '0');
        expected << "\n";
    }
    const std::string base = folder + "\\" + GetParam().name;
    WriteFileBytes(base + ".ico", file.data(), file.size());
    const std::string sidecar = expected.str();
    WriteFileBytes(base + ".expected", sidecar.data(), sidecar.size());
}

INSTANTIATE_TEST_SUITE_P(Icons, WrittenIcon,
                         testing::Values(IconCase{"Large32", 32, 32, Colouring::StandardColours},
                                         IconCase{"Large48", 48, 48, Colouring::StandardColours},
                                         IconCase{"Small16", 16, 16, Colouring::StandardColours},
                                         IconCase{"Wide20", 20, 16, Colouring::StandardColours},
                                         IconCase{"Odd33", 33, 33, Colouring::StandardColours},
                                         IconCase{"Huge256", 256, 256, Colouring::StandardColours},
                                         IconCase{"ManyColours32", 32, 32, Colouring::ManyColours},
                                         IconCase{"ShellApplication", 32, 32, Colouring::ManyColours, "colori.exe"},
                                         IconCase{"ShellIconFile", 32, 32, Colouring::ManyColours, "tavolozza.ico"}),
                         [](const testing::TestParamInfo<IconCase>& icon) { return std::string(icon.param.name); });

// ---- Handles that cannot be written ------------------------------------------------------------------

class UnwritableHandles : public testing::Test {
protected:
    void SetUp() override
    {
        // A monochrome icon: one mask twice the icon's height (the AND mask above the XOR mask), no colour.
        const UniqueBitmap both(::CreateBitmap(32, 64, 1, 1, nullptr));
        ICONINFO info{TRUE, 0, 0, both.get(), nullptr};
        monochrome_ = UniqueIcon(::CreateIconIndirect(&info));
        ASSERT_TRUE(monochrome_);
        bitmap_.reset(::CreateBitmap(32, 32, 1, 1, nullptr));
        ASSERT_TRUE(bitmap_);
        UniqueIcon gone = MakeIcon(MakePicture(32, 32, Colouring::StandardColours));
        destroyed_ = gone.get();
        gone.reset();  // destroyed here; the value is kept only to be passed in
    }

    // Each of these handles, written, fails with the graphics error and no bytes.
    std::vector<std::pair<const char*, HICON>> Handles() const
    {
        return {{"monochrome icon", monochrome_.get()},
                {"bitmap handle", reinterpret_cast<HICON>(bitmap_.get())},
                {"destroyed icon", destroyed_},
                {"no handle", nullptr}};
    }

    UniqueIcon monochrome_;
    UniqueBitmap bitmap_;
    HICON destroyed_ = nullptr;  // not owned: no longer exists
};

TEST_F(UnwritableHandles, FailWithTheBitmapError)
{
    for (const auto& [what, handle] : Handles()) {
        try {
            const Bytes file = WriteIconFile(handle);
            ADD_FAILURE() << what << ": " << file.size() << " bytes written, no error";
        } catch (const EInvalidGraphic& error) {
            EXPECT_EQ(error.Message(), L"Bitmap image is not valid") << what;
        }
    }
}

// ---- No GDI object left behind -----------------------------------------------------------------------

// Fills the process's table of GDI objects to the last place but `headroom`, for one scope. Then a single
// object left behind by each call runs the table out within a few calls: a later call can no longer get
// its bitmaps or its DC, and its result shows it. (Wine's GetGuiResources returns 0 for every process.)
class GdiTableNearlyFull {
public:
    explicit GdiTableNearlyFull(std::size_t headroom)
    {
        while (filler_.size() < 1000000) {
            UniqueBitmap bitmap(::CreateBitmap(1, 1, 1, 1, nullptr));
            if (!bitmap)
                break;
            filler_.push_back(std::move(bitmap));
        }
        if (filler_.size() <= headroom)
            throw std::runtime_error("the GDI object table did not fill");
        filler_.erase(filler_.end() - static_cast<std::ptrdiff_t>(headroom), filler_.end());
    }

    // How many more GDI objects the process can make now.
    static std::size_t FreePlaces()
    {
        std::vector<UniqueBitmap> probe;
        while (probe.size() < 1000000) {
            UniqueBitmap bitmap(::CreateBitmap(1, 1, 1, 1, nullptr));
            if (!bitmap)
                break;
            probe.push_back(std::move(bitmap));
        }
        return probe.size();
    }

private:
    std::vector<UniqueBitmap> filler_;
};

TEST_F(UnwritableHandles, WritesAndFailedWritesLeaveNoGdiObjectBehind)
{
    const UniqueIcon icon = MakeIcon(MakePicture(33, 33, Colouring::ManyColours));
    const Bytes reference = WriteIconFile(icon.get());
    const DWORD objectsBefore = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS);
    {
        constexpr std::size_t headroom = 16;
        const GdiTableNearlyFull table(headroom);
        ASSERT_EQ(GdiTableNearlyFull::FreePlaces(), headroom);
        for (int round = 0; round < 100; ++round) {
            Bytes file;
            ASSERT_NO_THROW(file = WriteIconFile(icon.get())) << "round " << round;
            ASSERT_TRUE(file == reference) << "round " << round;
            for (const auto& [what, handle] : Handles())
                ASSERT_THROW(WriteIconFile(handle), EInvalidGraphic) << what << ", round " << round;
        }
        EXPECT_EQ(GdiTableNearlyFull::FreePlaces(), headroom);
    }
    if (objectsBefore != 0) {  // where the platform counts them
        EXPECT_EQ(::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS), objectsBefore);
    }
}

}  // namespace
