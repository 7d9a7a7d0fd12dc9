// The ways to the icon beside the lists: a file dropped on the window, Ctrl+C, the menu on the framed
// icon and the shell's icon chooser, on the real window.
#include <windows.h>

#include <shellapi.h>
#include <wincodec.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "ColouredFiles.h"
#include "DialogWatcher.h"
#include "FileSelection.h"
#include "MainWindow.h"
#include "SaveAsDriver.h"
#include "icon/Icon.h"
#include "lists/DirectoryListBox.h"
#include "lists/DriveComboBox.h"
#include "lists/FileListBox.h"
#include "platform/ComPtr.h"
#include "platform/Handles.h"
#include "vcl/Image.h"
#include "vcl/Label.h"
#include "vcl/Panel.h"

using namespace testing_support;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The header of a drop (shlobj.h's DROPFILES, whose header clashes with the program's names).
struct DropHeader {
    DWORD files;  // where the paths start
    POINT point;
    BOOL nonClient;
    BOOL wide;
};

// A drop as the shell hands it over: a DROPFILES header, then the wide paths, each ended by a NUL, and
// one more NUL. The window that receives it frees it.
HDROP MakeDrop(const std::vector<std::wstring>& paths)
{
    std::wstring list;
    for (const std::wstring& path : paths)
        list += path + L'\0';
    list += L'\0';
    const std::size_t size = sizeof(DropHeader) + list.size() * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    auto* header = static_cast<DropHeader*>(GlobalLock(memory));
    header->files = sizeof(DropHeader);
    header->wide = TRUE;
    std::memcpy(reinterpret_cast<std::uint8_t*>(header) + sizeof(DropHeader), list.data(),
                list.size() * sizeof(wchar_t));
    GlobalUnlock(memory);
    return static_cast<HDROP>(memory);
}

std::wstring LowerCase(std::wstring text)
{
    CharLowerBuffW(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

std::wstring PlainForm(const std::wstring& path)
{
    return path.rfind(L"\\\\?\\", 0) == 0 ? path.substr(4) : path;
}

// An icon's colour bits with their alpha, read by the test itself: blue, green, red, alpha, top row
// first; an icon drawn without alpha has the opacity of its mask.
struct Argb {
    int width = 0;
    int height = 0;
    Bytes bgra;
};

Argb ReadIconBgra(HICON icon)
{
    ICONINFO info{};
    EXPECT_TRUE(GetIconInfo(icon, &info));
    UniqueBitmap colour(info.hbmColor);
    UniqueBitmap mask(info.hbmMask);
    BITMAP bitmap{};
    GetObjectW(colour.get(), sizeof bitmap, &bitmap);
    Argb image{bitmap.bmWidth, bitmap.bmHeight, Bytes(4u * bitmap.bmWidth * bitmap.bmHeight)};
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    format.bmiHeader.biWidth = image.width;
    format.bmiHeader.biHeight = -image.height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    HDC screen = GetDC(nullptr);
    GetDIBits(screen, colour.get(), 0, image.height, image.bgra.data(), &format, DIB_RGB_COLORS);
    Bytes maskBits(image.bgra.size());
    GetDIBits(screen, mask.get(), 0, image.height, maskBits.data(), &format, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    bool anyAlpha = false;
    for (std::size_t i = 3; i < image.bgra.size(); i += 4)
        anyAlpha = anyAlpha || image.bgra[i] != 0;
    if (!anyAlpha) {
        for (std::size_t i = 0; i < image.bgra.size(); i += 4)
            image.bgra[i + 3] = maskBits[i] ? 0 : 255;
    }
    return image;
}

// What the clipboard holds in `format`; empty when it holds nothing of it.
Bytes ClipboardBytes(UINT format)
{
    Bytes bytes;
    if (!OpenClipboard(nullptr))
        return bytes;
    if (HANDLE data = GetClipboardData(format)) {
        const auto* place = static_cast<const std::uint8_t*>(GlobalLock(data));
        bytes.assign(place, place + GlobalSize(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return bytes;
}

void EmptyTheClipboard()
{
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
}

std::uint32_t U32At(const Bytes& bytes, std::size_t at)
{
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// The pixels of a bitmap in the clipboard's packed form (a header, then the rows, bottom row first),
// read by its header's own fields: blue, green, red, alpha (255 for 24-bit rows), top row first.
Argb PackedBitmapPixels(const Bytes& bytes)
{
    Argb image;
    if (bytes.size() < 40)
        return image;
    const std::uint32_t headerSize = U32At(bytes, 0);
    image.width = static_cast<int>(U32At(bytes, 4));
    const auto height = static_cast<std::int32_t>(U32At(bytes, 8));
    image.height = height < 0 ? -height : height;
    const int bits = bytes[14] | bytes[15] << 8;
    const std::size_t stride = (static_cast<std::size_t>(image.width) * bits + 31) / 32 * 4;
    if (bytes.size() < headerSize + stride * image.height)
        return {};
    for (int y = 0; y < image.height; ++y) {
        const int row = height < 0 ? y : image.height - 1 - y;
        const std::uint8_t* from = bytes.data() + headerSize + stride * row;
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* pixel = from + x * (bits / 8);
            image.bgra.insert(image.bgra.end(),
                              {pixel[0], pixel[1], pixel[2], bits == 32 ? pixel[3] : std::uint8_t{255}});
        }
    }
    return image;
}

// A PNG file's pixels as the platform's image decoder reads them: blue, green, red, alpha, top row first.
Argb DecodedPng(const Bytes& png)
{
    Argb image;
    IWICImagingFactory* factoryPointer = nullptr;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factoryPointer))))
        return image;
    const UniqueCom<IWICImagingFactory> factory(factoryPointer);
    IWICStream* streamPointer = nullptr;
    if (FAILED(factory->CreateStream(&streamPointer)))
        return image;
    const UniqueCom<IWICStream> stream(streamPointer);
    IWICBitmapDecoder* decoderPointer = nullptr;
    if (FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(png.data()), static_cast<DWORD>(png.size()))) ||
        FAILED(
            factory->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand, &decoderPointer)))
        return image;
    const UniqueCom<IWICBitmapDecoder> decoder(decoderPointer);
    IWICBitmapFrameDecode* framePointer = nullptr;
    if (FAILED(decoder->GetFrame(0, &framePointer)))
        return image;
    const UniqueCom<IWICBitmapFrameDecode> frame(framePointer);
    IWICFormatConverter* converterPointer = nullptr;
    if (FAILED(factory->CreateFormatConverter(&converterPointer)))
        return image;
    const UniqueCom<IWICFormatConverter> converter(converterPointer);
    if (FAILED(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0,
                                     WICBitmapPaletteTypeCustom)))
        return image;
    UINT width = 0, height = 0;
    converter->GetSize(&width, &height);
    image = {static_cast<int>(width), static_cast<int>(height), Bytes(4u * width * height)};
    converter->CopyPixels(nullptr, 4 * width, static_cast<UINT>(image.bgra.size()), image.bgra.data());
    return image;
}

// `image` drawn over `face`, alpha 255.
Argb OverColour(Argb image, COLORREF face)
{
    const std::uint8_t background[3] = {GetBValue(face), GetGValue(face), GetRValue(face)};
    for (std::size_t i = 0; i < image.bgra.size(); i += 4) {
        const int alpha = image.bgra[i + 3];
        for (int c = 0; c < 3; ++c)
            image.bgra[i + c] =
                static_cast<std::uint8_t>((image.bgra[i + c] * alpha + background[c] * (255 - alpha) + 127) / 255);
        image.bgra[i + 3] = 255;
    }
    return image;
}

// How many channels of `got` differ from `expected` by more than `tolerance`; the sizes must agree.
int Differences(const Argb& got, const Argb& expected, int tolerance = 0)
{
    EXPECT_EQ(got.width, expected.width);
    EXPECT_EQ(got.height, expected.height);
    if (got.bgra.size() != expected.bgra.size())
        return -1;
    int count = 0;
    for (std::size_t i = 0; i < got.bgra.size(); ++i)
        count += std::abs(got.bgra[i] - expected.bgra[i]) > tolerance;
    return count;
}

class IconWays : public MainWindowTest {
protected:
    void Open() { OpenWindow(start_.Path()); }
    HWND Form() const { return form_->Handle(); }
    std::string Size() const { return WindowText(form_->lblSize->Handle()); }
    TIcon& Icon() const { return form_->Image1->Picture().Icon(); }
    // The name of the file selected in the file list; empty for none.
    std::wstring SelectedName() const
    {
        const std::wstring path = form_->FileListBox1->FileName();
        if (SendMessageW(form_->FileListBox1->Handle(), LB_GETCURSEL, 0, 0) == LB_ERR || path.empty())
            return {};
        return path.substr(path.rfind(L'\\') + 1);
    }
    void Drop(const std::vector<std::wstring>& paths)
    {
        SendMessageW(Form(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(paths)), 0);
    }
    // Ctrl+C as the keyboard gives it to the focused control, through the application's loop.
    void PressCtrlC()
    {
        BYTE keys[256]{};
        GetKeyboardState(keys);
        keys[VK_CONTROL] = 0x80;
        SetKeyboardState(keys);
        MSG message{};
        message.hwnd = GetFocus();
        message.message = WM_KEYDOWN;
        message.wParam = 'C';
        message.lParam = 0x002E0001;
        application_->ProcessMessage(message);
        keys[VK_CONTROL] = 0;
        SetKeyboardState(keys);
        PumpMessages();
    }

    TempFolder start_;  // the window opens here
    TempFolder other_;  // the drops come from here
};

struct DropCase {
    const char* name;
    std::wstring (*make)(const TempFolder& folder);  // the file to drop, made in `folder`
};

// Each file holds as many bytes as its case's number plus 100: the size shown tells whose facts they are.
const DropCase kDropCases[] = {
    {"FileInAnotherFolder", [](const TempFolder& f) { return f.AddWideFile(L"lettera.txt", std::string(101, 'x')); }},
    {"NameInAnotherScript",
     [](const TempFolder& f) {
         return f.AddWideFile(L"\u03b5\u03b9\u03ba\u03cc\u03bd\u03b1 \u6587.txt", std::string(102, 'x'));
     }},
    {"PathPast260Characters",
     [](const TempFolder& f) {
         const std::wstring part(60, L'c');
         f.AddWideFolder(part);
         f.AddWideFolder(part + L"\\" + part);
         f.AddWideFolder(part + L"\\" + part + L"\\" + part);
         f.AddWideFolder(part + L"\\" + part + L"\\" + part + L"\\" + part);
         return f.AddWideFile(part + L"\\" + part + L"\\" + part + L"\\" + part + L"\\lungo.txt",
                              std::string(103, 'x'));
     }},
};

TEST_F(IconWays, ADroppedFileIsSelectedInItsFolderWithItsFactsShown)
{
    Open();
    for (const DropCase& c : kDropCases) {
        SCOPED_TRACE(c.name);
        const std::wstring path = c.make(other_);
        ASSERT_GT(path.size(), 0u);
        Drop({path});
        const std::wstring folder = path.substr(0, path.rfind(L'\\'));
        EXPECT_EQ(LowerCase(PlainForm(form_->FileListBox1->Directory())), LowerCase(folder));
        EXPECT_EQ(SelectedName(), path.substr(path.rfind(L'\\') + 1));
        EXPECT_EQ(Size(), std::to_string(100 + (&c - kDropCases) + 1));
        EXPECT_TRUE(form_->HasCapture());
    }
}

TEST_F(IconWays, ADroppedFolderOpensAndOfSeveralFilesTheFirstIsTaken)
{
    Open();
    const std::wstring folder = other_.AddWideFolder(L"cartella");
    Drop({folder});
    EXPECT_EQ(LowerCase(PlainForm(form_->FileListBox1->Directory())), LowerCase(folder));
    EXPECT_EQ(Size(), "....");  // a folder is opened, not inspected

    const std::wstring first = other_.AddWideFile(L"primo.txt", std::string(7, 'x'));
    const std::wstring second = other_.AddWideFile(L"secondo.txt", std::string(9, 'x'));
    Drop({first, second});
    EXPECT_EQ(SelectedName(), L"primo.txt");
    EXPECT_EQ(Size(), "7");
}

TEST_F(IconWays, ADroppedFileOnAnotherDriveMovesTheDriveSelector)
{
    Open();
    ASSERT_EQ(form_->DriveComboBox1->Drive(), 'c');
    // The test's own folder is on Wine's drive Z:, the host's root.
    const std::wstring beside = Wide(BesideThisTest("coloured.ico"));
    ASSERT_EQ(LowerCase(beside.substr(0, 2)), L"z:");
    Drop({beside});
    EXPECT_EQ(form_->DriveComboBox1->Drive(), 'z');
    const LRESULT shown = SendMessageW(form_->DriveComboBox1->Handle(), CB_GETCURSEL, 0, 0);
    ASSERT_NE(shown, CB_ERR);
    EXPECT_EQ(form_->DriveComboBox1->Drives()[static_cast<std::size_t>(shown)].letter, 'z');
    EXPECT_EQ(SelectedName(), L"coloured.ico");
}

TEST_F(IconWays, ADroppedFileTheListDoesNotShowStillHasItsFactsShown)
{
    Open();
    const std::string hidden = other_.AddFile("nascosto.txt", std::string(42, 'x'), FILE_ATTRIBUTE_HIDDEN);
    Drop({Wide(hidden)});
    EXPECT_EQ(LowerCase(PlainForm(form_->FileListBox1->Directory())), LowerCase(Wide(other_.Path())));
    EXPECT_EQ(SelectedName(), L"");
    EXPECT_EQ(Size(), "42");
    EXPECT_EQ(WindowText(form_->lblDisplayName->Handle()), "nascosto.txt");
    EXPECT_TRUE(form_->HasCapture());

    // Gone before the drop arrives: as a file that vanished before its click, no facts are made up for
    // it, only the size's mark of a file that cannot be opened; and no icon is captured.
    Drop({other_ / std::wstring(L"sparito.txt")});
    EXPECT_EQ(SelectedName(), L"");
    EXPECT_EQ(Size(), "-1");
    EXPECT_EQ(WindowText(form_->lblDisplayName->Handle()), "");
    EXPECT_EQ(WindowText(form_->lblTypeName->Handle()), "");
    EXPECT_FALSE(form_->HasCapture());
}

TEST_F(IconWays, ADroppedFileWhoseFolderIsGoneIsNotTakenForAFileOfItsNameInTheFolderShown)
{
    start_.AddFile("lettera.txt", std::string(5, 'x'));
    Open();
    Drop({other_ / std::wstring(L"sparita\\lettera.txt")});
    EXPECT_EQ(LowerCase(PlainForm(form_->FileListBox1->Directory())), LowerCase(Wide(start_.Path())));
    EXPECT_EQ(SelectedName(), L"");
    EXPECT_EQ(Size(), "-1");
}

TEST_F(IconWays, WindowAcceptsDroppedFiles)
{
    Open();
    EXPECT_TRUE(GetWindowLongW(Form(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
}

TEST_F(IconWays, CtrlCPutsTheIconShownOnTheClipboardInThreeFormats)
{
    const std::string program = AddColouredProgram(start_, "colorato.exe");
    Open();
    SelectFile(*form_, "colorato.exe");
    const Argb shown = ReadIconBgra(Icon().Handle());
    ASSERT_GT(shown.width, 0);
    EmptyTheClipboard();
    SetFocus(form_->FileListBox1->Handle());
    PressCtrlC();

    const Bytes dibV5 = ClipboardBytes(CF_DIBV5);
    ASSERT_GE(dibV5.size(), 124u);
    EXPECT_EQ(U32At(dibV5, 0), 124u);
    EXPECT_EQ(dibV5[14], 32);
    EXPECT_EQ(U32At(dibV5, 52), 0xFF000000u) << "the alpha mask";
    EXPECT_EQ(Differences(PackedBitmapPixels(dibV5), shown), 0);

    const Bytes dib = ClipboardBytes(CF_DIB);
    ASSERT_GE(dib.size(), 40u);
    EXPECT_EQ(U32At(dib, 0), 40u);
    EXPECT_EQ(Differences(PackedBitmapPixels(dib), OverColour(shown, GetSysColor(COLOR_BTNFACE)), 1), 0);

    const Bytes png = ClipboardBytes(RegisterClipboardFormatW(L"PNG"));
    ASSERT_GE(png.size(), 8u);
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
    EXPECT_EQ(Differences(DecodedPng(png), shown), 0);
}

// A 32-bit icon whose alpha falls from opaque to clear across its rows, over colours that change across
// its columns: what only a true blend over the face colour gives again.
// An image whose alpha falls from opaque at the top to clear at the bottom, each row's colour its own:
// blue, green, red, alpha, top row first.
Argb GradedAlphaImage(int size)
{
    Argb image{size, size, Bytes(4u * size * size)};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            std::uint8_t* pixel = image.bgra.data() + 4 * (y * size + x);
            const auto alpha = static_cast<std::uint8_t>(255 - y * 255 / (size - 1));
            pixel[0] = static_cast<std::uint8_t>(x * 8 * alpha / 255);
            pixel[1] = static_cast<std::uint8_t>(alpha / 2);
            pixel[2] = alpha;
            pixel[3] = alpha;
        }
    return image;
}

// An icon file of the one 32-bit image, written byte by byte as the icon file format lays it out:
// its rows bottom first, then an AND mask that leaves every pixel to its alpha.
std::string IconFileOf(const Argb& image)
{
    std::string bytes;
    auto put = [&](std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i)
            bytes.push_back(static_cast<char>(value >> (8 * i)));
    };
    const std::uint32_t maskRow = (static_cast<std::uint32_t>(image.width) + 31) / 32 * 4;
    const std::uint32_t imageBytes = 40 + static_cast<std::uint32_t>(image.bgra.size()) + maskRow * image.height;
    put(0, 2), put(1, 2), put(1, 2);  // directory: one icon
    put(image.width, 1), put(image.height, 1), put(0, 1), put(0, 1), put(1, 2), put(32, 2);
    put(imageBytes, 4), put(6 + 16, 4);                                                // its bytes, after the entry
    put(40, 4), put(image.width, 4), put(2 * image.height, 4), put(1, 2), put(32, 2);  // BITMAPINFOHEADER
    put(0, 4), put(0, 4), put(0, 4), put(0, 4), put(0, 4), put(0, 4);
    for (int y = image.height - 1; y >= 0; --y)
        bytes.append(reinterpret_cast<const char*>(image.bgra.data()) + 4 * y * image.width, 4u * image.width);
    bytes.append(maskRow * image.height, '\0');
    return bytes;
}

TEST_F(IconWays, CtrlCOfAnIconWithPartialAlphaBlendsTheBitmapOverTheFaceColour)
{
    const Argb graded = GradedAlphaImage(32);
    start_.AddFile("graduata.ico", IconFileOf(graded));
    Open();
    SelectFile(*form_, "graduata.ico");
    EmptyTheClipboard();
    SetFocus(form_->FileListBox1->Handle());
    PressCtrlC();
    EXPECT_EQ(Differences(PackedBitmapPixels(ClipboardBytes(CF_DIBV5)), graded), 0);
    EXPECT_EQ(
        Differences(PackedBitmapPixels(ClipboardBytes(CF_DIB)), OverColour(graded, GetSysColor(COLOR_BTNFACE)), 1), 0);
    EXPECT_EQ(Differences(DecodedPng(ClipboardBytes(RegisterClipboardFormatW(L"PNG"))), graded), 0);
}

TEST_F(IconWays, CtrlCPutsTheLargestImageTheFileStores)
{
    // notepad.exe stores its icon at 16, 32, 48 and 256 pixels: the copy is of the 256-pixel image,
    // as Windows' own loader reads it from the file, not the 32-pixel one shown.
    wchar_t system[MAX_PATH] = L"";
    GetSystemDirectoryW(system, MAX_PATH);
    const std::wstring notepad = std::wstring(system) + L"\\notepad.exe";
    ASSERT_TRUE(CopyFileW(notepad.c_str(), (start_ / std::wstring(L"blocco.exe")).c_str(), FALSE));
    Open();
    SelectFile(*form_, "blocco.exe");
    EmptyTheClipboard();
    SetFocus(form_->FileListBox1->Handle());
    PressCtrlC();

    const HMODULE module =
        LoadLibraryExW(notepad.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_TRUE(module);
    const UniqueIcon stored(static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(768), IMAGE_ICON, 256, 256, 0)));
    FreeLibrary(module);
    ASSERT_TRUE(stored) << "Windows' loader reads no icon group 768 of notepad.exe";
    const Argb largest = ReadIconBgra(stored.get());
    ASSERT_EQ(largest.width, 256);
    EXPECT_EQ(Differences(PackedBitmapPixels(ClipboardBytes(CF_DIBV5)), largest), 0);
    EXPECT_EQ(Differences(DecodedPng(ClipboardBytes(RegisterClipboardFormatW(L"PNG"))), largest), 0);
}

TEST_F(IconWays, CtrlCCopiesNothingAmidATypedNameOrForThePlaceholder)
{
    start_.AddFile("abc.txt", "x");
    Open();
    EmptyTheClipboard();
    SetFocus(form_->FileListBox1->Handle());
    PressCtrlC();  // the placeholder
    EXPECT_TRUE(ClipboardBytes(CF_DIBV5).empty());

    SelectFile(*form_, "abc.txt");
    SendMessageW(form_->FileListBox1->Handle(), WM_CHAR, 'a', 0);  // a name begun
    PressCtrlC();
    EXPECT_TRUE(ClipboardBytes(CF_DIBV5).empty());
    Sleep(600);  // the typed name's pause runs out
    PressCtrlC();
    EXPECT_FALSE(ClipboardBytes(CF_DIBV5).empty());
}

// The menu as it shows: each item's text and whether it can be chosen.
struct SeenItem {
    std::wstring text;
    bool enabled = false;
    bool operator==(const SeenItem&) const = default;
};

std::vector<SeenItem> g_seenItems;
bool g_menuSeen = false;
std::vector<WPARAM> g_menuKeys;  // typed into the menu once read; none: it is closed

void CALLBACK ReadOpenMenu(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND popup = FindWindowW(L"#32768", nullptr);
    if (!popup || !IsWindowVisible(popup))
        return;
    KillTimer(nullptr, timer);
    g_menuSeen = true;
    auto menu = reinterpret_cast<HMENU>(SendMessageW(popup, MN_GETHMENU, 0, 0));
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[64]{};
        GetMenuStringW(menu, static_cast<UINT>(i), text, 64, MF_BYPOSITION);
        g_seenItems.push_back(
            {text, !(GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED))});
    }
    if (g_menuKeys.empty())
        EndMenu();
    for (WPARAM key : g_menuKeys)
        PostMessageW(popup, WM_CHAR, key, 0);
}

class IconMenuTest : public IconWays {
protected:
    // Sends `contextMenu`'s message to the window and reads the menu, if one opens, then types `keys`.
    void OpenMenu(WPARAM from, LPARAM at, std::vector<WPARAM> keys = {})
    {
        g_seenItems.clear();
        g_menuSeen = false;
        g_menuKeys = std::move(keys);
        const UINT_PTR timer = SetTimer(nullptr, 0, 50, ReadOpenMenu);
        SendMessageW(Form(), WM_CONTEXTMENU, from, at);
        KillTimer(nullptr, timer);
    }
    LPARAM IconCentre() const
    {
        RECT frame{};
        GetWindowRect(form_->Image1->Handle(), &frame);
        return MAKELPARAM((frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2);
    }
};

TEST_F(IconMenuTest, ItemsAndTheirStateWithAndWithoutACapture)
{
    start_.AddFile("lettera.txt", "x");
    Open();
    const HWND image = form_->Image1->Handle();
    OpenMenu(reinterpret_cast<WPARAM>(image), IconCentre());
    ASSERT_TRUE(g_menuSeen);
    const std::vector<SeenItem> placeholder = {
        {L"&Copia\tCtrl+C", false}, {L"&Salva icona...", true}, {L"Scegli &icona...", false}};
    EXPECT_EQ(g_seenItems, placeholder);

    SelectFile(*form_, "lettera.txt");
    for (LPARAM at : {IconCentre(), LPARAM{-1}}) {
        OpenMenu(reinterpret_cast<WPARAM>(at == -1 ? form_->FileListBox1->Handle() : image), at);
        ASSERT_TRUE(g_menuSeen);
        const std::vector<SeenItem> captured = {
            {L"&Copia\tCtrl+C", true}, {L"&Salva icona...", true}, {L"Scegli &icona...", true}};
        EXPECT_EQ(g_seenItems, captured);
    }
    // On the frame round the icon, too.
    OpenMenu(reinterpret_cast<WPARAM>(form_->Panel1->Handle()), IconCentre());
    EXPECT_TRUE(g_menuSeen);
}

TEST_F(IconMenuTest, ARightClickOnTheListsOpensNoMenu)
{
    Open();
    RECT list{};
    GetWindowRect(form_->FileListBox1->Handle(), &list);
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, ReadOpenMenu);
    g_menuSeen = false;
    SendMessageW(Form(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(form_->FileListBox1->Handle()),
                 MAKELPARAM(list.left + 10, list.top + 10));
    PumpUntil([] { return g_menuSeen; }, std::chrono::milliseconds(300));
    KillTimer(nullptr, timer);
    EXPECT_FALSE(g_menuSeen);
}

// The shell's own icons, as the test's Windows has them: a module of many icons.
std::wstring ShellModule()
{
    wchar_t folder[MAX_PATH]{};
    GetSystemDirectoryW(folder, MAX_PATH);
    return std::wstring(folder) + L"\\shell32.dll";
}

TEST_F(IconMenuTest, TheChooserOpensOnTheFileAndItsChoiceIsShownAndSaved)
{
    AddColouredProgram(start_, "colorato.exe");
    Open();
    SelectFile(*form_, "colorato.exe");
    const Argb before = ReadIconBgra(Icon().Handle());

    std::optional<IconLocation> offered;
    std::optional<IconLocation> answer;
    form_->IconChooser = [&](HWND owner, const IconLocation& start) {
        EXPECT_EQ(owner, Form());
        offered = start;
        return answer;
    };
    // Cancel: nothing changes.
    OpenMenu(reinterpret_cast<WPARAM>(form_->Image1->Handle()), IconCentre(), {'i'});
    ASSERT_TRUE(offered.has_value()) << "the menu's i did not open the chooser";
    EXPECT_EQ(LowerCase(offered->file), LowerCase(Wide(start_ / "colorato.exe")));
    EXPECT_EQ(offered->index, 0);
    EXPECT_EQ(Differences(ReadIconBgra(Icon().Handle()), before), 0);
    EXPECT_FALSE(form_->ChosenLocation().has_value());

    // A choice: the icon at that place in the module, at the large-icon size, read by another call.
    answer = IconLocation{ShellModule(), 3};
    form_->ChooseIconClick();
    HICON expected = nullptr;
    const int size = GetSystemMetrics(SM_CXICON);
    ASSERT_EQ(PrivateExtractIconsW(ShellModule().c_str(), 3, size, size, &expected, nullptr, 1, 0), 1u);
    const UniqueIcon expectedOwner(expected);
    EXPECT_EQ(Differences(ReadIconBgra(Icon().Handle()), ReadIconBgra(expected)), 0);
    EXPECT_NE(Differences(ReadIconBgra(Icon().Handle()), before), 0);
    ASSERT_TRUE(form_->ChosenLocation().has_value());
    EXPECT_EQ(form_->ChosenLocation()->index, 3);

    // Saved in full colour, its 32-pixel image is the chosen icon's, as Windows' own loader reads the file.
    const auto seen = SaveAnswering(*form_, {{Answer::Name, start_ / L"scelta", 2}});
    ASSERT_EQ(seen.size(), 1u) << "a box came up after the Save As dialog";
    const UniqueIcon loaded(static_cast<HICON>(
        LoadImageW(nullptr, (start_ / L"scelta.ico").c_str(), IMAGE_ICON, size, size, LR_LOADFROMFILE)));
    ASSERT_TRUE(loaded) << "no icon file saved";
    EXPECT_EQ(Differences(ReadIconBgra(loaded.get()), ReadIconBgra(expected)), 0);

    // A click on another file shows that file's own icon again.
    SelectFile(*form_, "colorato.exe");
    EXPECT_FALSE(form_->ChosenLocation().has_value());
}

TEST_F(IconMenuTest, TheChooserOfAnIconFileIsTheFileItselfAndOfOtherFilesWhereTheirIconComesFrom)
{
    AddColouredIconFile(start_, "colorato.ico");
    start_.AddFile("lettera.txt", "x");
    Open();
    std::optional<IconLocation> offered;
    form_->IconChooser = [&](HWND, const IconLocation& start) {
        offered = start;
        return std::optional<IconLocation>();
    };
    SelectFile(*form_, "colorato.ico");
    form_->ChooseIconClick();
    ASSERT_TRUE(offered.has_value());
    EXPECT_EQ(LowerCase(offered->file), LowerCase(Wide(start_ / "colorato.ico")));

    offered.reset();
    SelectFile(*form_, "lettera.txt");
    form_->ChooseIconClick();
    ASSERT_TRUE(offered.has_value());
    EXPECT_NE(LowerCase(offered->file), LowerCase(Wide(start_ / "lettera.txt")));
}

bool RunningUnderWine()
{
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

TEST_F(IconMenuTest, TheShellsChooserClosedByKeys)
{
    AddColouredProgram(start_, "colorato.exe");
    Open();
    SelectFile(*form_, "colorato.exe");
    const Argb before = ReadIconBgra(Icon().Handle());
    for (WPARAM key : {VK_ESCAPE, VK_RETURN}) {
        SCOPED_TRACE(key == VK_ESCAPE ? "Escape" : "Enter");
        // The key goes where the dialog's focus is, as a key pressed would.
        DialogWatcher watcher(Form(), [key](HWND dialog, const SeenDialog&) {
            GUITHREADINFO thread{};
            thread.cbSize = sizeof thread;
            GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &thread);
            HWND focus = thread.hwndFocus ? thread.hwndFocus : dialog;
            PostMessageW(focus, WM_KEYDOWN, key, 0x00010001);
            PostMessageW(focus, WM_KEYUP, key, 0xC0010001);
        });
        form_->ChooseIconClick();
        if (watcher.Count() == 0 && RunningUnderWine()) {
            EXPECT_FALSE(form_->ChosenLocation().has_value());
            EXPECT_EQ(Differences(ReadIconBgra(Icon().Handle()), before), 0);
            GTEST_SKIP() << "Wine's PickIconDlg is a stub that shows no dialog and chooses nothing";
        }
        EXPECT_EQ(watcher.Count(), 1);
        EXPECT_FALSE(watcher.Last().ownerEnabled);
        if (key == VK_ESCAPE) {
            EXPECT_FALSE(form_->ChosenLocation().has_value());
        } else {
            ASSERT_TRUE(form_->ChosenLocation().has_value());
            EXPECT_EQ(LowerCase(form_->ChosenLocation()->file), LowerCase(Wide(start_ / "colorato.exe")));
            EXPECT_EQ(form_->ChosenLocation()->index, 0);
        }
        EXPECT_EQ(Differences(ReadIconBgra(Icon().Handle()), before), 0);
    }
}

}  // namespace
