// The full-colour file types against real icons: the many-coloured program's stored icon (its one
// 32 x 32 image of 32 bits with alpha) and the placeholder's one image, saved from the real window
// as a full-colour icon file and as a PNG file. Each file is read back by Windows' own loaders (LoadImageW for the icon
// file at each size it holds, CreateIconFromResourceEx for the PNG) and compared, pixel and alpha, with
// the icon it was made from. The same files, with the pixels expected of them, are left for the readers
// outside Windows (tests/readers) in the folder ZEFIROLO_ARTIFACT_DIR names, by the readers' own run.
// A text file, whose type's stored icon holds 8- and 4-bit images too, is checked against wrestool in
// StoredIconSaveTest.
#include "ColouredFiles.h"
#include "FileSelection.h"
#include "Fixtures.h"
#include "MainWindow.h"
#include "SaveAsDriver.h"
#include "ShellPictures.h"
#include "icon/FullColourIco.h"
#include "icon/IcoFormat.h"
#include "platform/Handles.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// What an icon shows, read here without the program's own reader: 0xAARRGGBB per pixel, top row first,
// the alpha straight; an icon without alpha is opaque where its mask is clear. And the mask itself.
struct Shown {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;
    std::vector<bool> masked;
};

Shown ReadShown(HICON icon)
{
    ICONINFO info{};
    if (!icon || !::GetIconInfo(icon, &info))
        throw std::runtime_error("not an icon");
    const UniqueBitmap colour(info.hbmColor);
    const UniqueBitmap mask(info.hbmMask);
    BITMAP size{};
    if (!colour || !::GetObjectA(colour.get(), sizeof size, &size))
        throw std::runtime_error("no colour bitmap");
    Shown shown{size.bmWidth, size.bmHeight, {}, {}};
    const auto count = static_cast<std::size_t>(size.bmWidth) * static_cast<std::size_t>(size.bmHeight);
    std::vector<std::uint32_t> bottomUp(count), maskBottomUp(count);
    BITMAPINFO format{};
    format.bmiHeader = {sizeof format.bmiHeader, size.bmWidth, size.bmHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    const UniqueMemoryDc dc(::CreateCompatibleDC(nullptr));
    if (::GetDIBits(dc.get(), colour.get(), 0, static_cast<UINT>(size.bmHeight), bottomUp.data(), &format,
                    DIB_RGB_COLORS) != size.bmHeight ||
        ::GetDIBits(dc.get(), mask.get(), 0, static_cast<UINT>(size.bmHeight), maskBottomUp.data(), &format,
                    DIB_RGB_COLORS) != size.bmHeight)
        throw std::runtime_error("cannot read the icon's bitmaps");
    bool anyAlpha = false;
    for (int y = 0; y < size.bmHeight; ++y)
        for (int x = 0; x < size.bmWidth; ++x) {
            const std::size_t from = static_cast<std::size_t>(size.bmHeight - 1 - y) * size.bmWidth + x;
            shown.argb.push_back(bottomUp[from]);
            shown.masked.push_back((maskBottomUp[from] & 0xFFFFFF) != 0);
            anyAlpha = anyAlpha || (bottomUp[from] >> 24) != 0;
        }
    if (!anyAlpha)
        for (std::size_t i = 0; i < count; ++i)
            shown.argb[i] = (shown.masked[i] ? 0u : 0xFF000000u) | (shown.argb[i] & 0xFFFFFF);
    return shown;
}

std::string Hex(std::uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(value));
    return text;
}

// What the mask of a loaded image says: the file's own AND mask, for a bitmap image; for a PNG image the
// loader makes one from the alpha by a rule of its own (Wine's masks pixels of alpha 0x2a as well).
enum class MaskFrom { File, Loader };

// The loaded icon shows the source's pixels and alpha; a mask read from the file is set exactly where
// alpha is 0.
testing::AssertionResult ShowsTheSame(const Shown& loaded, const Shown& source, MaskFrom mask)
{
    if (loaded.width != source.width || loaded.height != source.height)
        return testing::AssertionFailure() << "size " << loaded.width << " x " << loaded.height << ", expected "
                                           << source.width << " x " << source.height;
    std::ostringstream differences;
    int count = 0;
    for (std::size_t i = 0; i < source.argb.size(); ++i) {
        const bool clear = (source.argb[i] >> 24) == 0;
        if (loaded.argb[i] == source.argb[i] && (mask == MaskFrom::Loader || loaded.masked[i] == clear))
            continue;
        if (++count <= 5)
            differences << "\n  (" << i % source.width << ", " << i / source.width << "): " << Hex(loaded.argb[i])
                        << (loaded.masked[i] ? " masked" : "") << ", expected " << Hex(source.argb[i])
                        << (clear ? " masked" : "");
    }
    if (count == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << count << " pixels differ:" << differences.str();
}

// ---- The icons written ---------------------------------------------------------------------------------

enum class FileType { FullColourIco, Png };
enum class Source { ColouredProgram, Placeholder };

const char* NameOf(FileType type)
{
    return type == FileType::FullColourIco ? "FullColourIco" : "Png";
}
const char* NameOf(Source source)
{
    switch (source) {
    case Source::ColouredProgram:
        return "ColouredProgram";
    case Source::Placeholder:
        break;
    }
    return "Placeholder";
}

// The placeholder's one image, made into a handle from the stored file bytes as the image does.
UniqueIcon PlaceholderIcon()
{
    HRSRC found = ::FindResourceA(nullptr, MAKEINTRESOURCEA(IDR_PLACEHOLDER), MAKEINTRESOURCEA(10));  // RT_RCDATA
    const auto* bytes = static_cast<const std::uint8_t*>(::LockResource(::LoadResource(nullptr, found)));
    const DWORD size = ::SizeofResource(nullptr, found);
    if (!bytes || size != 766)
        throw std::runtime_error("no placeholder of 766 bytes");
    const auto image = const_cast<std::uint8_t*>(bytes + kIcoImageOffset);
    return UniqueIcon(::CreateIconFromResourceEx(image, size - static_cast<DWORD>(kIcoImageOffset), TRUE, 0x00030000,
                                                 32, 32, LR_DEFAULTCOLOR));
}

using Case = std::tuple<FileType, Source>;

void PrintTo(FileType type, std::ostream* os)
{
    *os << NameOf(type);
}
void PrintTo(Source source, std::ostream* os)
{
    *os << NameOf(source);
}

// The file of each type saved as the user saves it: the source file selected in the real window (the
// placeholder: none), the type picked in the Save As dialog and a name typed without an extension.
class FullColourFile : public testing_support::MainWindowTest, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        const auto [type, source] = GetParam();
        std::string path;
        if (source == Source::ColouredProgram)
            path = testing_support::AddColouredProgram(folder_, "colori.exe");
        OpenWindow(folder_.Path());
        if (source == Source::Placeholder) {
            icons_.push_back(PlaceholderIcon());
        } else {
            testing_support::SelectFile(*form_, path.substr(path.find_last_of('\\') + 1));
            // The program's own many-coloured picture is shown, not the generic icon of a program.
            const UniqueIcon shown = testing_support::ShellIconOfSize(path, ::GetSystemMetrics(SM_CXICON));
            ASSERT_TRUE(shown) << "no icon shown";
            ASSERT_GE(testing_support::ReadIconPicture(shown.get()).OpaqueColours(), 100u);
            // The file holds the icon the program stores: the one 32 x 32 image of the icon file it was
            // built with, as Windows' own loader reads that file.
            icons_.push_back(UniqueIcon(
                static_cast<HICON>(::LoadImageA(nullptr, testing_support::BesideThisTest("coloured.ico").c_str(),
                                                IMAGE_ICON, 32, 32, LR_LOADFROMFILE))));
            ASSERT_TRUE(icons_.back()) << "coloured.ico not read";
        }
        ASSERT_FALSE(icons_.empty()) << "no source icon";
        for (const UniqueIcon& icon : icons_)
            sources_.push_back(ReadShown(icon.get()));
        if (type == FileType::Png)  // the largest image only
            sources_.erase(sources_.begin(), sources_.end() - 1);

        const int typeIndex = type == FileType::FullColourIco ? 2 : 3;
        const auto seen =
            testing_support::SaveAnswering(*form_, {{testing_support::Answer::Name, folder_ / L"salvata", typeIndex}});
        ASSERT_EQ(seen.size(), 1u) << "a box came up after the Save As dialog";
        EXPECT_TRUE(testing_support::ReadFileBytes(folder_ / "salvata").empty()) << "saved without an extension";
        bytes_ =
            testing_support::ReadFileBytes(folder_ / (type == FileType::FullColourIco ? "salvata.ico" : "salvata.png"));
        ASSERT_FALSE(bytes_.empty()) << "nothing saved with the type's extension";
    }

    testing_support::TempFolder folder_;
    std::vector<UniqueIcon> icons_;
    std::vector<Shown> sources_;
    Bytes bytes_;
};

TEST_P(FullColourFile, IsReadBackByWindowsOwnLoaderAtEverySize)
{
    if (std::get<FileType>(GetParam()) == FileType::Png) {
        ASSERT_GE(bytes_.size(), 24u);
        EXPECT_EQ(Bytes(bytes_.begin(), bytes_.begin() + 8), (Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
        // Windows reads a PNG as an icon image, as it does the large image of an icon file.
        const UniqueIcon loaded(::CreateIconFromResourceEx(bytes_.data(), static_cast<DWORD>(bytes_.size()), TRUE,
                                                           0x00030000, 0, 0, LR_DEFAULTCOLOR));
        ASSERT_TRUE(loaded) << "CreateIconFromResourceEx refused the PNG";
        EXPECT_TRUE(ShowsTheSame(ReadShown(loaded.get()), sources_.back(), MaskFrom::Loader));
        return;
    }
    const auto entries = ParseIcoFile(bytes_);
    ASSERT_TRUE(entries.has_value());
    ASSERT_EQ(entries->size(), sources_.size());
    const std::string path = folder_ / "icone.ico";
    testing_support::WriteFileBytes(path, bytes_.data(), bytes_.size());
    for (std::size_t i = 0; i < sources_.size(); ++i) {
        const int size = sources_[i].width;
        SCOPED_TRACE("size " + std::to_string(size));
        EXPECT_EQ((*entries)[i].width, size);
        EXPECT_EQ((*entries)[i].bitCount, 32);
        const bool stored256AsPng = bytes_.at((*entries)[i].offset) == 0x89;
        EXPECT_EQ(stored256AsPng, size == 256);
        const UniqueIcon loaded(static_cast<HICON>(
            ::LoadImageW(nullptr, testing_support::Wide(path).c_str(), IMAGE_ICON, size, size, LR_LOADFROMFILE)));
        ASSERT_TRUE(loaded) << "LoadImageW refused the file";
        EXPECT_TRUE(
            ShowsTheSame(ReadShown(loaded.get()), sources_[i], stored256AsPng ? MaskFrom::Loader : MaskFrom::File));
    }
}

// Leaves the file and, for each image, the pixels expected of it for
// tests/readers/check_full_colour_files.py: NAME.ico or NAME.png, and NAME.SIZE.rgba, the image's
// red, green, blue and alpha bytes, top row first.
TEST_P(FullColourFile, IsLeftForTheReadersOutsideWindows)
{
    const auto folder = testing_support::PathFromEnvironment("ZEFIROLO_ARTIFACT_DIR");
    ASSERT_TRUE(folder.has_value()) << "ZEFIROLO_ARTIFACT_DIR names no folder to leave the files in";
    ::CreateDirectoryA(folder->c_str(), nullptr);
    const auto [type, source] = GetParam();
    const std::string base = *folder + "\\" + NameOf(source);
    testing_support::WriteFileBytes(base + (type == FileType::FullColourIco ? ".ico" : ".png"), bytes_.data(),
                                    bytes_.size());
    for (const Shown& image : sources_) {
        Bytes rgba;
        for (std::uint32_t argb : image.argb)
            rgba.insert(rgba.end(), {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                                     static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24)});
        testing_support::WriteFileBytes(base + "." + std::to_string(image.width) + ".rgba", rgba.data(), rgba.size());
    }
}

INSTANTIATE_TEST_SUITE_P(TypesAndIcons, FullColourFile,
                         testing::Combine(testing::Values(FileType::FullColourIco, FileType::Png),
                                          testing::Values(Source::ColouredProgram, Source::Placeholder)),
                         [](const testing::TestParamInfo<Case>& c) {
                             return std::string(NameOf(std::get<FileType>(c.param))) + "_" +
                                    NameOf(std::get<Source>(c.param));
                         });

}  // namespace
