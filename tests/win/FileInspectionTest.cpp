// Selecting a file: the shell's display name and type name, the size in bytes and the large icon,
// on files made for each test, including files that cannot be opened and files that vanished.
#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "ColouredFiles.h"
#include "FileSelection.h"
#include "MainWindow.h"
#include "Pixels.h"
#include "TestIcons.h"
#include "icon/Icon.h"
#include "icon/IconWriter.h"
#include "lists/FileListBox.h"
#include "platform/Handles.h"
#include "vcl/Image.h"
#include "vcl/Label.h"

using namespace testing_support;

namespace {

class FileInspection : public MainWindowTest {
protected:
    void Open() { OpenWindow(folder_.Path()); }
    std::string Name() const { return WindowText(form_->lblDisplayName->Handle()); }
    std::string Type() const { return WindowText(form_->lblTypeName->Handle()); }
    std::string Size() const { return WindowText(form_->lblSize->Handle()); }
    TIcon& Icon() const { return form_->Image1->Picture().Icon(); }

    // The type name the shell gives for the file, asked the same way.
    std::string ShellType(const std::string& name) const
    {
        SHFILEINFOA info{};
        SHGetFileInfoA((folder_ / name).c_str(), 0, &info, sizeof info, SHGFI_TYPENAME);
        return info.szTypeName;
    }

    // The image's 78 x 78 pixels as it paints them.
    Pixels PaintedImage() const
    {
        return DrawnPixels(78, 78, [&](HDC dc) {
            SendMessageA(form_->Image1->Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
        });
    }
    // The edges (left, top, right, bottom) of what the image paints over the face colour.
    std::array<LONG, 4> PaintedEdges() const
    {
        const RECT area = InkArea(PaintedImage(), GetSysColor(COLOR_BTNFACE));
        return {area.left, area.top, area.right, area.bottom};
    }

    // The edges of the ink that `picture` leaves over the face colour, drawn with its corner at
    // (`left`, `top`); the picture's ink must not be empty.
    static std::array<LONG, 4> InkEdgesAt(const IconPicture& picture, LONG left, LONG top)
    {
        const COLORREF face = GetSysColor(COLOR_BTNFACE);
        const std::uint32_t faceRgb = GetRValue(face) << 16 | GetGValue(face) << 8 | GetBValue(face);
        std::array<LONG, 4> edges{picture.width, picture.height, 0, 0};
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                const std::size_t i = static_cast<std::size_t>(y * picture.width + x);
                if (picture.transparent[i] || picture.rgb[i] == faceRgb)
                    continue;
                edges = {std::min<LONG>(edges[0], x), std::min<LONG>(edges[1], y), std::max<LONG>(edges[2], x + 1),
                         std::max<LONG>(edges[3], y + 1)};
            }
        EXPECT_LT(edges[0], edges[2]) << "the picture leaves no ink";
        return {left + edges[0], top + edges[1], left + edges[2], top + edges[3]};
    }

    // The captured icon as the Save button writes it, in a file of its own.
    std::string SavedCopy(TIcon& icon) const
    {
        const std::vector<std::uint8_t> bytes = WriteIconFile(icon.Handle());
        const std::string path = folder_ / "copia-salvata.ico";
        const UniqueFile file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
        DWORD written = 0;
        if (!file || !WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr))
            throw std::runtime_error("cannot write " + path);
        return path;
    }

    TempFolder folder_;
};

TEST_F(FileInspection, ShowsNameTypeSizeAndIcon)
{
    folder_.AddFile("lettera.txt", std::string(1234, 'x'));
    folder_.AddFile("vuoto.txt");
    Open();
    EXPECT_EQ(Name(), "....");
    EXPECT_EQ(Size(), "....");

    SelectFile(*form_, "lettera.txt");
    EXPECT_EQ(Name(), "lettera.txt");
    EXPECT_EQ(Type(), ShellType("lettera.txt"));
    EXPECT_FALSE(Type().empty());
    EXPECT_EQ(Size(), "1234");
    ASSERT_TRUE(Icon().HasHandle());
    EXPECT_FALSE(Icon().HasBytes());
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(Icon().Handle(), &info));
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);

    SelectFile(*form_, "vuoto.txt");
    EXPECT_EQ(Size(), "0");
}

TEST_F(FileInspection, AFileAnotherHandleIsWritingWithNoSharingShowsItsSizeSoFar)
{
    // A log being written, a download in progress: the writer lets no one else open the file, and what
    // it has written so far has not been closed.
    const std::string path = folder_.AddFile("registro.log");
    Open();
    const UniqueFile writer(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(writer);
    const std::string written(5000, 'r');
    DWORD count = 0;
    ASSERT_TRUE(WriteFile(writer.get(), written.data(), static_cast<DWORD>(written.size()), &count, nullptr));
    ASSERT_FALSE(UniqueFile(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        OPEN_EXISTING, 0, nullptr)))
        << "the writer shares the file: the test would not show a refused open";

    SelectFile(*form_, "registro.log");
    EXPECT_EQ(Name(), "registro.log");
    EXPECT_EQ(Size(), "5000");
}

// Files whose shell icon is their own many-coloured picture, not the generic page: an application with
// an icon of its own and an icon file. The type names are those of English Windows, which Wine shares.
struct ColouredFile {
    const char* name;
    const char* type;
    std::string (*add)(const TempFolder&, const std::string&);
};

const ColouredFile kColouredFiles[] = {
    {"colori.exe", "Application", AddColouredProgram},
    {"tavolozza.ico", "Icon", AddColouredIconFile},
};

TEST_F(FileInspection, ApplicationsAndIconFilesShowTheirOwnColouredIcon)
{
    for (const ColouredFile& file : kColouredFiles)
        file.add(folder_, file.name);
    const std::string size = std::to_string(ReadFileBytes(folder_ / kColouredFiles[0].name).size());
    Open();
    const IconPicture coloured = ColouredPicture();
    const IconPicture generic = GenericIconPicture();
    ASSERT_GT(coloured.OpaqueColours(), 100u);
    ASSERT_NE(coloured, generic);
    for (const ColouredFile& file : kColouredFiles) {
        SCOPED_TRACE(file.name);
        SelectFile(*form_, file.name);
        EXPECT_EQ(Name(), file.name);
        EXPECT_EQ(Type(), file.type);
        EXPECT_EQ(Type(), ShellType(file.name));
        ASSERT_TRUE(Icon().HasHandle());
        const IconPicture shown = ReadIconPicture(Icon().Handle());
        EXPECT_TRUE(shown == coloured) << "the icon shown is not the file's own picture (" << shown.OpaqueColours()
                                       << " colours)";
        // Saved at 16 colours it stays a picture of many of them.
        const UniqueIcon saved(
            static_cast<HICON>(LoadImageA(nullptr, SavedCopy(Icon()).c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE)));
        ASSERT_TRUE(saved);
        EXPECT_GE(ReadIconPicture(saved.get()).OpaqueColours(), 12u);
    }
    SelectFile(*form_, kColouredFiles[0].name);
    EXPECT_EQ(Size(), size);
}

TEST_F(FileInspection, SelectingTheSameFileTwiceQueriesTheShellAgainAndDestroysTheOldIcon)
{
    folder_.AddFile("stesso.txt");
    Open();
    SelectFile(*form_, "stesso.txt");
    HICON first = Icon().Handle();
    SelectFile(*form_, "stesso.txt");
    HICON second = Icon().Handle();
    EXPECT_NE(first, second);  // a new handle from a new query
    ICONINFO info{};
    EXPECT_FALSE(GetIconInfo(first, &info)) << "the first icon is still alive";
}

TEST_F(FileInspection, ManySelectionsKeepExactlyOneIconAlive)
{
    for (int i = 0; i < 10; ++i)
        folder_.AddFile("f" + std::to_string(i) + (i % 2 ? ".txt" : ".exe"));
    Open();
    std::vector<HICON> seen;
    for (int round = 0; round < 5; ++round)
        for (int i = 0; i < 10; ++i) {
            SelectFile(*form_, "f" + std::to_string(i) + (i % 2 ? ".txt" : ".exe"));
            seen.push_back(Icon().Handle());
        }
    // Only the last one is alive; every earlier one was destroyed when the next came.
    int alive = 0;
    for (HICON icon : seen) {
        ICONINFO info{};
        if (GetIconInfo(icon, &info)) {
            ++alive;
            DeleteObject(info.hbmColor);
            DeleteObject(info.hbmMask);
        }
    }
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(seen.back(), Icon().Handle());
}

TEST_F(FileInspection, NoSelectionShowsEmptyTextsAndLeavesNoIcon)
{
    Open();  // an empty folder
    SendMessageA(form_->FileListBox1->Handle(), WM_CHAR, '\b', 0);
    EXPECT_EQ(Name(), "");
    EXPECT_EQ(Type(), "");
    EXPECT_EQ(Size(), "-1");
    EXPECT_FALSE(Icon().HasHandle());
    EXPECT_FALSE(Icon().HasBytes());
}

TEST_F(FileInspection, IconIsPlacedCentredAtItsOwnSizeOverTheFaceColour)
{
    folder_.AddFile("centro.txt");
    Open();
    // The placeholder before any selection: 32 x 32 at (23, 23), its ink where its own opaque pixels
    // of another colour than the face are.
    const IconPicture placeholder = ReadIconPicture(Icon().Handle());
    ASSERT_EQ(placeholder.width, 32);
    ASSERT_EQ(placeholder.height, 32);
    EXPECT_EQ(PaintedEdges(), InkEdgesAt(placeholder, 23, 23));

    // A captured icon whose only transparent pixels are its border: drawn from (24, 24) to (54, 54).
    Icon().SetHandle(UniqueIcon(MakeTestIcon(32, 32, RGB(200, 0, 0))));
    EXPECT_EQ(PaintedEdges(), (std::array<LONG, 4>{24, 24, 54, 54}));

    // A 48 x 48 handle still counts as 32 x 32 for placement and is drawn at its own size from there.
    Icon().SetHandle(UniqueIcon(MakeTestIcon(48, 48, RGB(0, 0, 200))));
    EXPECT_EQ(Icon().Width(), GetSystemMetrics(SM_CXICON));
    EXPECT_EQ(PaintedEdges(), (std::array<LONG, 4>{24, 24, 23 + 47, 23 + 47}));

    // An image from file bytes stands at its own size from its first paint on: 48 x 48 at (15, 15).
    UniqueIcon green(MakeTestIcon(48, 48, RGB(0, 200, 0)));
    Icon().LoadFromBytes(WriteIconFile(green.get()));
    for (int paint = 1; paint <= 2; ++paint) {
        SCOPED_TRACE(paint);
        EXPECT_EQ(PaintedEdges(), (std::array<LONG, 4>{16, 16, 15 + 47, 15 + 47}));
    }
}

}  // namespace
