// The full-colour types of real files save the icon the file stores: Wine's notepad.exe, a program of
// the tests' own whose group holds seven sizes in three depths and a PNG, an icon file of one 32 x 32
// image, a text file (its type's icon, where the shell says it is stored), and notepad.exe again at a
// path of more than 260 characters; each in both types, with the window at 96 and at 144 dpi. The
// files are saved as the user saves them, through the real Save As dialog (the long path: by the save
// itself, for no list shows that folder), and left for the readers outside Windows
// (tests/readers/check_stored_icon_files.py), which compare them image for image with wrestool's and
// icotool's extraction of the file the icon is stored in.
#include "FileSelection.h"
#include "Fixtures.h"
#include "MainWindow.h"
#include "Pixels.h"
#include "SaveAsDriver.h"
#include "ShellPictures.h"
#include "Shortcuts.h"
#include "icon/IcoFormat.h"
#include "icon/Icon.h"
#include "lists/FileListBox.h"
#include "main/CaptureFiles.h"
#include "main/Unit1.h"
#include "platform/Paths.h"
#include "vcl/Image.h"

#include <windows.h>

#include <shellapi.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace testing_support;

namespace {

enum class Row { Notepad, SevenSizes, OneImageIco, TextFile, Shortcut, LongPath };
enum class FileType { FullColourIco, Png };

const char* NameOf(Row row)
{
    switch (row) {
    case Row::Notepad:
        return "Notepad";
    case Row::SevenSizes:
        return "SevenSizes";
    case Row::OneImageIco:
        return "OneImageIco";
    case Row::TextFile:
        return "TextFile";
    case Row::Shortcut:
        return "Shortcut";
    case Row::LongPath:
        break;
    }
    return "LongPath";
}

using Case = std::tuple<Row, FileType, int>;

std::wstring SystemFile(const wchar_t* name)
{
    wchar_t folder[MAX_PATH] = L"";
    GetSystemDirectoryW(folder, MAX_PATH);
    return std::wstring(folder) + L"\\" + name;
}

class StoredIconFile : public MainWindowTest, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        const auto [row, type, dpi] = GetParam();
        std::wstring file;
        switch (row) {
        case Row::Notepad:
            file = folder_ / std::wstring(L"notepad.exe");
            ASSERT_TRUE(CopyFileW(SystemFile(L"notepad.exe").c_str(), file.c_str(), FALSE));
            break;
        case Row::SevenSizes:
            file = folder_ / std::wstring(L"sette.exe");
            ASSERT_TRUE(CopyFileW(Wide(BesideThisTest("seven_sizes_program.exe")).c_str(), file.c_str(), FALSE));
            break;
        case Row::OneImageIco:
            file = folder_ / std::wstring(L"una.ico");
            ASSERT_TRUE(CopyFileW(Wide(BesideThisTest("coloured.ico")).c_str(), file.c_str(), FALSE));
            break;
        case Row::TextFile:
            file = Wide(folder_.AddFile("appunti.txt", "testo"));
            break;
        case Row::Shortcut: {
            const std::wstring target = folder_ / std::wstring(L"sette.exe");
            ASSERT_TRUE(CopyFileW(Wide(BesideThisTest("seven_sizes_program.exe")).c_str(), target.c_str(), FALSE));
            file = folder_ / std::wstring(L"collegamento.lnk");
            ASSERT_TRUE(MakeShortcut(file, target));
            // Without the arrow: the icon the shortcut names, which is its target's.
            storedIn_ = target;
            break;
        }
        case Row::LongPath: {
            // Five folders of 50 characters: the file's path is past 270 characters.
            std::wstring below;
            for (int i = 0; i < 5; ++i) {
                below += (i ? L"\\" : L"") + std::wstring(49, static_cast<wchar_t>(L'a' + i)) + L"x";
                folder_.AddWideFolder(below);
            }
            file = folder_ / (below + L"\\notepad.exe");
            ASSERT_GE(file.size(), 270u);
            ASSERT_TRUE(CopyFileW(SystemFile(L"notepad.exe").c_str(), (L"\\\\?\\" + file).c_str(), FALSE));
            break;
        }
        }
        // Where the icon is stored, as the shell's own file information names it.
        if (row == Row::TextFile) {
            SHFILEINFOW info{};
            ASSERT_TRUE(SHGetFileInfoW(file.c_str(), 0, &info, sizeof info, SHGFI_ICONLOCATION));
            ASSERT_NE(info.szDisplayName[0], L'\0') << "the shell names no file for a text file's icon";
            storedIn_ = info.szDisplayName;
            index_ = info.iIcon;
        } else if (row != Row::Shortcut) {
            storedIn_ = row == Row::LongPath ? L"\\\\?\\" + file : file;
        }

        OpenWindow(folder_.Path());
        if (dpi != 96)
            MoveToMonitorOfDpi(form_->Handle(), dpi);
        ASSERT_EQ(form_->Dpi(), dpi);
        const int typeIndex = type == FileType::FullColourIco ? 2 : 3;
        const std::wstring saved =
            folder_ / std::wstring(type == FileType::FullColourIco ? L"salvata.ico" : L"salvata.png");
        if (row == Row::LongPath) {
            bytes_ = CaptureFileBytes(form_->Image1->Picture().Icon(), CaptureSource{file, std::nullopt},
                                      CaptureFileTypeOf(typeIndex));
            return;
        }
        const std::wstring name = file.substr(file.find_last_of(L'\\') + 1);
        SelectFile(*form_, std::string(name.begin(), name.end()));
        const auto seen = SaveAnswering(*form_, {{Answer::Name, folder_ / std::wstring(L"salvata"), typeIndex}});
        ASSERT_EQ(seen.size(), 1u) << "a box came up after the Save As dialog";
        bytes_ = ReadFileBytes(saved);
        ASSERT_FALSE(bytes_.empty()) << "nothing saved with the type's extension";
    }

    TempFolder folder_;
    std::wstring storedIn_;  // the file the icon is stored in
    int index_ = 0;          // and its index there
    std::vector<unsigned char> bytes_;
};

// Leaves, for each case, NAME.ico or NAME.png (the file saved), NAME.source (a copy of the file the
// icon is stored in) and NAME.index (the icon's index there, as text).
TEST_P(StoredIconFile, IsLeftForTheReadersOutsideWindows)
{
    const auto folder = PathFromEnvironment("ZEFIROLO_ARTIFACT_DIR");
    ASSERT_TRUE(folder.has_value()) << "ZEFIROLO_ARTIFACT_DIR names no folder to leave the files in";
    CreateDirectoryA(folder->c_str(), nullptr);
    const auto [row, type, dpi] = GetParam();
    const std::string base = *folder + "\\" + NameOf(row) + "_" + std::to_string(dpi);
    WriteFileBytes(base + (type == FileType::FullColourIco ? ".ico" : ".png"), bytes_.data(), bytes_.size());
    ASSERT_TRUE(CopyFileW(storedIn_.c_str(), Wide(base + ".source").c_str(), FALSE));
    const std::string index = std::to_string(index_);
    WriteFileBytes(base + ".index", index.data(), index.size());
}

// A file at a path the shell cannot parse shows its stored icon, as Windows' own loader reads it from
// the module, not the shell's generic document.
class LongPathIcon : public MainWindowTest {};

TEST_F(LongPathIcon, AModulePast260CharactersShowsItsOwnStoredIcon)
{
    TempFolder folder;
    std::wstring below;
    for (int i = 0; i < 5; ++i) {
        below += (i ? L"\\" : L"") + std::wstring(49, static_cast<wchar_t>(L'k' + i)) + L"x";
        folder.AddWideFolder(below);
    }
    const std::wstring longFolder = folder / below;
    ASSERT_GE(longFolder.size() + 12, 270u);
    ASSERT_TRUE(
        CopyFileW(SystemFile(L"notepad.exe").c_str(), (L"\\\\?\\" + longFolder + L"\\notepad.exe").c_str(), FALSE));
    const std::wstring shortCopy = folder / std::wstring(L"notepad.exe");
    ASSERT_TRUE(CopyFileW(SystemFile(L"notepad.exe").c_str(), shortCopy.c_str(), FALSE));

    OpenWindow(folder.Path());
    form_->FileListBox1->SetDirectory(longFolder);
    SelectFile(*form_, "notepad.exe");
    ASSERT_EQ(PlainPath(form_->FileListBox1->FileName()), longFolder + L"\\notepad.exe");

    const int size = GetSystemMetrics(SM_CXICON);
    const HMODULE module =
        LoadLibraryExW(shortCopy.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_TRUE(module);
    const UniqueIcon stored(static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(768), IMAGE_ICON, size, size, 0)));
    FreeLibrary(module);
    ASSERT_TRUE(stored) << "Windows' loader reads no icon group 768 of notepad.exe";
    const IconPicture expected = ReadIconPicture(stored.get());
    ASSERT_GE(expected.OpaqueColours(), 20u);
    EXPECT_EQ(ReadIconPicture(form_->Image1->Picture().Icon().Handle()), expected);
}

// A shortcut shows its target's stored icon with an arrow over its lower left corner, not the arrow
// alone: the upper half is the target's picture as Windows' loader reads it from the target, and the
// lower left quarter is drawn over.
TEST_F(LongPathIcon, AShortcutShowsItsTargetsIconWithTheArrow)
{
    TempFolder folder;
    const std::wstring target = folder / std::wstring(L"sette.exe");
    ASSERT_TRUE(CopyFileW(Wide(BesideThisTest("seven_sizes_program.exe")).c_str(), target.c_str(), FALSE));
    ASSERT_TRUE(MakeShortcut(folder / std::wstring(L"collegamento.lnk"), target));
    OpenWindow(folder.Path());
    SelectFile(*form_, "collegamento.lnk");

    const int size = GetSystemMetrics(SM_CXICON);
    const HMODULE module =
        LoadLibraryExW(target.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_TRUE(module);
    const UniqueIcon stored(static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, 0)));
    FreeLibrary(module);
    ASSERT_TRUE(stored);
    const IconPicture expected = ReadIconPicture(stored.get());
    const IconPicture shown = ReadIconPicture(form_->Image1->Picture().Icon().Handle());
    ASSERT_EQ(shown.width, expected.width);
    ASSERT_EQ(shown.height, expected.height);
    int sameAbove = 0, differentBelow = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * size + x);
            const bool same = shown.rgb[i] == expected.rgb[i] && shown.transparent[i] == expected.transparent[i];
            if (y < size / 2)
                sameAbove += same;
            else if (x < size / 2)
                differentBelow += !same;
        }
    EXPECT_EQ(sameAbove, size * size / 2) << "the upper half is not the target's picture";
    EXPECT_GT(differentBelow, size) << "no arrow over the lower left corner";
}

// A program that stores no icon of its own: its full-colour file holds the shell's pictures of it, each
// at a size the shell really gives it at and of that size, the same file at 96 and at 144 dpi (the
// system image lists at 144 dpi are of other sizes), and its 16 and 32 images draw as the shell's small
// and large icons of the file draw, as the shell's file information gives them.
class NothingStored : public MainWindowTest {
protected:
    std::vector<unsigned char> SaveFullColour(const std::wstring& name)
    {
        const auto seen = SaveAnswering(*form_, {{Answer::Name, folder_ / name, 2}});
        EXPECT_EQ(seen.size(), 1u) << "a box came up after the Save As dialog";
        return ReadFileBytes(folder_ / (name + L".ico"));
    }

    TempFolder folder_;
};

// The width and height an image of an icon file holds itself: a PNG's header, or a bitmap's (whose
// height counts the mask too).
std::pair<int, int> OwnSize(const std::vector<unsigned char>& file, const IcoEntry& entry)
{
    auto at = [&](std::size_t offset, int bytes, bool bigEndian) {
        std::uint32_t value = 0;
        for (int i = 0; i < bytes; ++i) {
            const std::uint32_t byte = file.at(entry.offset + offset + static_cast<std::size_t>(i));
            value = bigEndian ? (value << 8) | byte : value | (byte << (8 * i));
        }
        return static_cast<int>(value);
    };
    if (file.at(entry.offset) == 0x89)
        return {at(16, 4, true), at(20, 4, true)};
    return {at(4, 4, false), at(8, 4, false) / 2};
}

// `icon` drawn at `size` over the window's face colour, as the window and the shell's views draw it.
Pixels OverTheFace(HICON icon, int size)
{
    return DrawnPixels(size, size, [&](HDC dc) {
        const RECT all{0, 0, size, size};
        FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
        DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
    });
}

TEST_F(NothingStored, TheShellsOwnSizesAreSavedAlikeAt96And144Dpi)
{
    const std::wstring file = folder_ / std::wstring(L"nessuna.exe");
    ASSERT_TRUE(CopyFileW(Wide(BesideThisTest("file_holder.exe")).c_str(), file.c_str(), FALSE));
    OpenWindow(folder_.Path());
    SelectFile(*form_, "nessuna.exe");
    const std::vector<unsigned char> at96 = SaveFullColour(L"a96");
    MoveToMonitorOfDpi(form_->Handle(), 144);
    ASSERT_EQ(form_->Dpi(), 144);
    SelectFile(*form_, "nessuna.exe");
    const std::vector<unsigned char> at144 = SaveFullColour(L"a144");
    ASSERT_FALSE(at96.empty());
    EXPECT_EQ(at144, at96) << "not the same file at 144 dpi";

    const auto entries = ParseIcoFile(at96);
    ASSERT_TRUE(entries.has_value());
    std::vector<int> sizes;
    for (const IcoEntry& entry : *entries) {
        SCOPED_TRACE("entry of " + std::to_string(entry.width));
        EXPECT_EQ(entry.width, entry.height);
        EXPECT_EQ(OwnSize(at96, entry), std::make_pair(entry.width, entry.height));
        sizes.push_back(entry.width);
    }
    for (int size : sizes)
        EXPECT_TRUE(size == 16 || size == 32 || size == 48 || size == 256) << size;
    const std::string path = Narrow(file);
    for (int size : {16, 32}) {
        SCOPED_TRACE("size " + std::to_string(size));
        ASSERT_NE(std::find(sizes.begin(), sizes.end(), size), sizes.end()) << "left out";
        const UniqueIcon shell = ShellIconOfSize(path, size);
        ASSERT_TRUE(shell);
        const UniqueIcon saved(static_cast<HICON>(LoadImageW(nullptr, (folder_ / std::wstring(L"a96.ico")).c_str(),
                                                             IMAGE_ICON, size, size, LR_LOADFROMFILE)));
        ASSERT_TRUE(saved) << "LoadImageW refused the file";
        EXPECT_EQ(OverTheFace(saved.get(), size), OverTheFace(shell.get(), size));
    }
}

INSTANTIATE_TEST_SUITE_P(RowsTypesAndDpis, StoredIconFile,
                         testing::Combine(testing::Values(Row::Notepad, Row::SevenSizes, Row::OneImageIco,
                                                          Row::TextFile, Row::Shortcut, Row::LongPath),
                                          testing::Values(FileType::FullColourIco, FileType::Png),
                                          testing::Values(96, 144)),
                         [](const testing::TestParamInfo<Case>& c) {
                             return std::string(std::get<FileType>(c.param) == FileType::FullColourIco ? "FullColourIco"
                                                                                                       : "Png") +
                                    "_" + NameOf(std::get<Row>(c.param)) + "_" + std::to_string(std::get<int>(c.param));
                         });

}  // namespace
