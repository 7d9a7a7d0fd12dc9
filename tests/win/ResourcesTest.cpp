// What the program carries in its resources: the icons and pictures at their sizes and colour depths,
// and the version record in Italian naming the program, with the build's version.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "Version.h"
#include "platform/Handles.h"
#include "resources/resource.h"

namespace {

// These tests look up resources in the running executable itself, through a null module name or
// its own file, so the resources must be linked into the test program. Pictures and icon groups
// are checked from their stored bytes, icons also as loaded handles, and the version record
// through the version functions. The tests share no state and can run in any order; VersionValue
// serves the version test alone.
struct BitmapRow {
    const char* name;
    int width;
    int height;
    int bitsPerPixel;
};

TEST(Resources, PicturesHaveTheirSizesAndColourDepths)
{
    // clang-format off
    const BitmapRow rows[] = {
        {"BTN_SAVE", 32, 16, 4},      {"BTN_CLOSE", 16, 16, 8},     {"FLOPPY", 16, 11, 4},
        {"HARD", 16, 11, 4},          {"NETWORK", 16, 11, 4},       {"CDROM", 16, 11, 4},
        {"RAM", 16, 11, 4},           {"OPENFOLDER", 16, 16, 4},    {"CURRENTFOLDER", 16, 16, 4},
        {"CLOSEDFOLDER", 16, 16, 4},
    };
    // clang-format on
    for (const BitmapRow& row : rows) {
        SCOPED_TRACE(row.name);
        HRSRC resource = FindResourceA(nullptr, row.name, MAKEINTRESOURCEA(2));  // RT_BITMAP
        ASSERT_NE(resource, nullptr);
        // A bitmap resource has no file header, so its data begins at the BITMAPINFOHEADER.
        // Reading it there gives the stored depth, which a loaded bitmap could lose to the
        // display's.
        auto* header = static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(nullptr, resource)));
        EXPECT_EQ(header->biWidth, row.width);
        EXPECT_EQ(header->biHeight, row.height);
        EXPECT_EQ(header->biBitCount, row.bitsPerPixel);
    }
}

TEST(Resources, IconsHaveTheirSizesAndSixteenColours)
{
    const std::pair<int, int> icons[] = {{IDI_MAINICON, 32}, {IDI_WINDOW, 16}};
    for (auto [id, size] : icons) {
        SCOPED_TRACE(id);
        // Zero sizes without LR_DEFAULTSIZE keep the resource's own size; otherwise the 16-pixel
        // icon could come back stretched to the system's size.
        UniqueIcon icon(static_cast<HICON>(
            LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id), IMAGE_ICON, 0, 0, LR_DEFAULTCOLOR)));
        ASSERT_TRUE(icon);
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon.get(), &info));
        // GetIconInfo makes two new bitmaps that the caller must delete, so the mask is owned too
        // although nothing is measured on it.
        UniqueBitmap colour(info.hbmColor);
        UniqueBitmap mask(info.hbmMask);
        BITMAP bitmap{};
        GetObjectA(colour.get(), sizeof bitmap, &bitmap);
        EXPECT_EQ(bitmap.bmWidth, size);
        EXPECT_EQ(bitmap.bmHeight, size);
        // The group entry names the stored image's colour depth.
        HRSRC group = FindResourceA(nullptr, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(14));  // RT_GROUP_ICON
        ASSERT_NE(group, nullptr);
        auto* directory = static_cast<const BYTE*>(LockResource(LoadResource(nullptr, group)));
        // The directory starts with three WORDs, the count being the third, at byte 4. The first
        // entry follows at byte 6, and its bit count is 6 bytes further, at 12. Low bytes suffice
        // for values this small.
        EXPECT_EQ(directory[4], 1);      // one image
        EXPECT_EQ(directory[6], size);   // width
        EXPECT_EQ(directory[8], 16);     // colour count
        EXPECT_EQ(directory[6 + 6], 4);  // bits per pixel
    }
    HRSRC placeholder = FindResourceA(nullptr, MAKEINTRESOURCEA(IDR_PLACEHOLDER), MAKEINTRESOURCEA(10));
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(SizeofResource(nullptr, placeholder), 766u);
}

std::string VersionValue(const std::vector<char>& block, const char* name)
{
    char* value = nullptr;
    UINT length = 0;
    // The key is language and code page in hexadecimal: 0410 is Italian, 04E4 is 1252. A record
    // under another pair yields an empty string.
    std::string path = std::string("\\StringFileInfo\\041004E4\\") + name;
    if (!VerQueryValueA(block.data(), path.c_str(), reinterpret_cast<void**>(&value), &length) || !value)
        return {};
    return std::string(value);
}

TEST(Resources, VersionRecordIsItalianAndNamesTheProgram)
{
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    DWORD ignored = 0;
    DWORD size = GetFileVersionInfoSizeA(self, &ignored);
    ASSERT_GT(size, 0u);
    // The pointers VerQueryValueA returns lead into this block, so it must outlive them.
    std::vector<char> block(size);
    ASSERT_TRUE(GetFileVersionInfoA(self, 0, size, block.data()));

    WORD* translation = nullptr;
    UINT length = 0;
    ASSERT_TRUE(
        VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length));
    // The length counts bytes: one language and code page pair is two WORDs, 4 bytes.
    ASSERT_GE(length, 4u);
    EXPECT_EQ(translation[0], 0x0410);
    EXPECT_EQ(translation[1], 1252);

    EXPECT_EQ(VersionValue(block, "FileDescription"), "Zefirolo");
    EXPECT_EQ(VersionValue(block, "ProductName"), "Zefirolo");
    EXPECT_EQ(VersionValue(block, "FileVersion"), ZEFIROLO_VERSION_TEXT);

    VS_FIXEDFILEINFO* fixed = nullptr;
    ASSERT_TRUE(VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(HIWORD(fixed->dwFileVersionMS), ZEFIROLO_VERSION_MAJOR);
    EXPECT_EQ(LOWORD(fixed->dwFileVersionMS), ZEFIROLO_VERSION_MINOR);
}

}  // namespace
