// Selecting files and saving icons: the whole selection handler against the shell and size queries
// alone; the selection as the user sees it, the handler and the painting of what it shows, against the
// same queries shown the plain way (SetWindowTextA on three static controls, resized as the labels
// are, and the icon drawn as the image draws it, then painted); icon encodes per second, and a soak
// that must leave no handles or memory behind. Then a click in a folder of 100,000 files against the
// same queries alone.
#include "Benches.h"
#include "Folders.h"

#include <windows.h>

#include <psapi.h>
#include <shellapi.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "icon/Icon.h"
#include "icon/IconWriter.h"
#include "lists/FileListBox.h"
#include "main/Unit1.h"
#include "platform/AnsiText.h"
#include "platform/FileReplace.h"
#include "platform/Handles.h"
#include "vcl/Image.h"
#include "vcl/Label.h"

namespace {

// A listed name in the narrow form of the comparators' ANSI calls: the bench's names are plain ASCII.
std::string AsciiName(const std::wstring& name)
{
    std::string ascii;
    for (wchar_t c : name)
        ascii += static_cast<char>(c);
    return ascii;
}

struct ProcessCounts {
    DWORD gdiObjects;
    DWORD userObjects;
    double privateMiB;
};

ProcessCounts Counts()
{
    PROCESS_MEMORY_COUNTERS_EX memory{};
    memory.cb = sizeof memory;
    GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof memory);
    return {GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS),
            static_cast<double>(memory.PrivateUsage) / (1024.0 * 1024.0)};
}

// What the selection must do at the least: ask the shell, open the file, read its size, close it.
struct FileFacts {
    UniqueIcon icon;
    std::string displayName;
    std::string typeName;
    LONGLONG size = 0;
};

FileFacts Queries(const std::string& path)
{
    SHFILEINFOA info{};
    SHGetFileInfoA(path.c_str(), 0, &info, sizeof info, SHGFI_ICON | SHGFI_DISPLAYNAME | SHGFI_TYPENAME);
    FileFacts facts{UniqueIcon(info.hIcon), info.szDisplayName, info.szTypeName};
    UniqueFile file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size{};
    GetFileSizeEx(file.get(), &size);
    facts.size = size.QuadPart;
    return facts;
}

// The queries alone: the icon is destroyed with the facts, unseen.
void QueriesAlone(const std::string& path)
{
    Queries(path);
}

// Three static controls at the places of the value labels, with their font, and the icon drawn at the
// place of the image as the image draws it, in a window of their own beside the main window: the plain
// way of showing a file's facts.
class PlainFacts {
public:
    explicit PlainFacts(TForm1& form)
    {
        HINSTANCE instance = GetModuleHandleA(nullptr);
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = instance;
        windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        windowClass.lpszClassName = "ZefiroloBenchPlainFacts";
        RegisterClassA(&windowClass);
        WNDCLASSA imageClass{};
        imageClass.lpfnWndProc = ImageProc;
        imageClass.hInstance = instance;
        imageClass.lpszClassName = "ZefiroloBenchPlainImage";
        RegisterClassA(&imageClass);
        // The image's place in the main window's client area.
        RECT image{};
        GetClientRect(form.Image1->Handle(), &image);
        MapWindowPoints(form.Image1->Handle(), form.Handle(), reinterpret_cast<POINT*>(&image), 2);
        // Below the main window, on the same screen and clear of it, so that both paint alike.
        RECT formBounds{};
        GetWindowRect(form.Handle(), &formBounds);
        window_ =
            CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, "ZefiroloBenchPlainFacts", "", WS_POPUP | WS_VISIBLE,
                            0, formBounds.bottom + 4, 420, image.bottom + 4, nullptr, nullptr, instance, nullptr);
        font_.reset(CreateFontA(-11, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "MS Sans Serif"));
        TLabel* labels[] = {form.lblDisplayName, form.lblTypeName, form.lblSize};
        for (int i = 0; i < 3; ++i) {
            RECT bounds = labels[i]->BoundsRect();
            texts_[i] = CreateWindowExA(0, "STATIC", "....", WS_CHILD | WS_VISIBLE | SS_LEFT, bounds.left, bounds.top,
                                        bounds.right - bounds.left, bounds.bottom - bounds.top, window_, nullptr,
                                        instance, nullptr);
            SendMessageA(texts_[i], WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
        }
        image_ =
            CreateWindowExA(0, "ZefiroloBenchPlainImage", "", WS_CHILD | WS_VISIBLE, image.left, image.top,
                            image.right - image.left, image.bottom - image.top, window_, nullptr, instance, nullptr);
        SetWindowLongPtrA(image_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        UpdateWindow(window_);
    }
    ~PlainFacts() { DestroyWindow(window_); }
    PlainFacts(const PlainFacts&) = delete;
    PlainFacts& operator=(const PlainFacts&) = delete;

    // The texts, each static resized to `sizes` where it is not that size already, and the icon, which
    // takes the place of the one before (destroyed at once, as the program's image does); then painted.
    void Show(const std::string (&texts)[3], const SIZE (&sizes)[3], UniqueIcon icon)
    {
        for (int i = 0; i < 3; ++i) {
            SetWindowTextA(texts_[i], texts[i].c_str());
            RECT bounds{};
            GetClientRect(texts_[i], &bounds);
            if (bounds.right != sizes[i].cx || bounds.bottom != sizes[i].cy)
                SetWindowPos(texts_[i], nullptr, 0, 0, sizes[i].cx, sizes[i].cy,
                             SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        icon_ = std::move(icon);
        InvalidateRect(image_, nullptr, TRUE);
        UpdateWindow(window_);
    }

private:
    // The icon at its own size, centred by the large-icon size, over the face colour: as the image
    // paints.
    static LRESULT CALLBACK ImageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept
    {
        if (message == WM_ERASEBKGND)
            return 1;
        if (message != WM_PAINT)
            return DefWindowProcA(window, message, wParam, lParam);
        const auto* facts = reinterpret_cast<const PlainFacts*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        ScopedPaint paint(window);
        RECT client{};
        GetClientRect(window, &client);
        FillRect(paint.get(), &client, GetSysColorBrush(COLOR_BTNFACE));
        if (facts && facts->icon_)
            DrawIconEx(paint.get(), (client.right - GetSystemMetrics(SM_CXICON)) / 2,
                       (client.bottom - GetSystemMetrics(SM_CYICON)) / 2, facts->icon_.get(), 0, 0, 0, nullptr,
                       DI_NORMAL);
        return 0;
    }

    HWND window_ = nullptr;
    HWND texts_[3] = {};
    HWND image_ = nullptr;
    UniqueFont font_;
    UniqueIcon icon_;
};

// The same queries as the handler's, shown the plain way.
void QueriesShownPlainly(const std::string& path, PlainFacts& plain, const SIZE (&sizes)[3])
{
    FileFacts facts = Queries(path);
    const std::string texts[3] = {facts.displayName, facts.typeName, std::to_string(facts.size)};
    plain.Show(texts, sizes, std::move(facts.icon));
}

HICON SquareIcon(int size)
{
    ScopedWindowDc screen(nullptr);
    UniqueBitmap image(CreateCompatibleBitmap(screen.get(), size, size));
    UniqueBitmap mask(CreateBitmap(size, size, 1, 1, nullptr));
    {
        UniqueMemoryDc dc(CreateCompatibleDC(screen.get()));
        ScopedSelectObject selected(dc.get(), image.get());
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                SetPixel(dc.get(), x, y, RGB(x * 7, y * 5, (x + y) * 3));
    }
    ICONINFO info{TRUE, 0, 0, mask.get(), image.get()};
    return CreateIconIndirect(&info);
}

}  // namespace

void BenchInspection(BenchTable& table, TForm1& form)
{
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    std::string folder = std::string(temp) + "zefirolo-bench-selection";
    CreateDirectoryA(folder.c_str(), nullptr);
    const char* extensions[] = {".txt", ".exe", ".ico", ".bmp", ".dat"};
    for (int i = 0; i < 50; ++i) {
        std::string name = folder + "\\file" + std::to_string(i) + extensions[i % 5];
        UniqueFile file(CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    }
    TFileListBox& list = *form.FileListBox1;
    list.SetDirectory(WideFromAnsi(folder));
    int count = list.Count();

    // Two passes alike but for what is timed: each selects the item (the list box's own work, scrolling
    // it into view and drawing it) and paints the window afterwards; one runs the handler, the other the
    // queries alone. So both meet the same state of the shell and of the window.
    auto pass = [&](const std::function<void(int)>& timed, double& selectingTotal, double& paintingTotal) {
        double total = 0;
        for (int i = 0; i < count; ++i) {
            selectingTotal += Seconds([&] { list.SetItemIndex(i); });
            total += Seconds([&] { timed(i); });
            paintingTotal += Seconds([&] { UpdateWindow(form.Handle()); });
        }
        return total;
    };
    Rounds handler, query, selecting, painting;
    for (int round = 0; round < 5; ++round) {  // interleaved: a busy spell falls on both alike
        double selectingTotal = 0, paintingTotal = 0, unused = 0;
        handler.Add(pass([&](int) { form.FileListBox1Click(&list); }, selectingTotal, paintingTotal));
        query.Add(pass([&](int i) { QueriesAlone(folder + "\\" + AsciiName(list.Item(i))); }, unused, unused));
        selecting.Add(selectingTotal);
        painting.Add(paintingTotal);
    }
    // The selection as the user sees it: the handler and the painting of what it changed, after the list
    // has drawn its own selection; against the same queries shown the plain way, with the sizes the
    // labels took for the same file.
    PlainFacts plain(form);
    std::vector<std::array<SIZE, 3>> labelSizes(static_cast<std::size_t>(count));
    auto shownPass = [&](bool program) {
        double total = 0;
        for (int i = 0; i < count; ++i) {
            list.SetItemIndex(i);
            UpdateWindow(form.Handle());
            auto& sizes = labelSizes[static_cast<std::size_t>(i)];
            if (program) {
                total += Seconds([&] {
                    form.FileListBox1Click(&list);
                    UpdateWindow(form.Handle());
                });
                TLabel* labels[] = {form.lblDisplayName, form.lblTypeName, form.lblSize};
                for (int k = 0; k < 3; ++k) {
                    RECT bounds = labels[k]->BoundsRect();
                    sizes[static_cast<std::size_t>(k)] = {bounds.right - bounds.left, bounds.bottom - bounds.top};
                }
            } else {
                const SIZE plainSizes[3] = {sizes[0], sizes[1], sizes[2]};
                const std::string path = folder + "\\" + AsciiName(list.Item(i));
                total += Seconds([&] { QueriesShownPlainly(path, plain, plainSizes); });
            }
        }
        return total;
    };
    Rounds shownSelection, shownPlainly;
    for (int round = 0; round < 7; ++round) {
        shownSelection.Add(shownPass(true));
        shownPlainly.Add(shownPass(false));
    }

    const double perFile = 1000.0 / count;
    table.Add("selection handler: ms per file", handler.Times(perFile), "ms", Target::None());
    table.Add("shell and size queries alone: ms per file", query.Times(perFile), "ms", Target::None());
    table.Add("the list selecting the item (not the handler): ms per file", selecting.Times(perFile), "ms",
              Target::None());
    table.Add("painting what the handler changed: ms per file", painting.Times(perFile), "ms", Target::None());
    // No target: the handler's part beyond the queries is the labels' own display work, which the
    // plainly shown twin below holds to a target.
    table.Add("selection handler / shell and size queries alone", handler.Per(query), "x", Target::None());
    table.Add("selection shown and painted: ms per file", shownSelection.Times(perFile), "ms", Target::None());
    table.Add("same queries shown in plain statics, the icon drawn as the image draws it: ms per file",
              shownPlainly.Times(perFile), "ms", Target::None());
    table.Add("selection shown and painted / same queries shown plainly, icon drawn", shownSelection.Per(shownPlainly),
              "x", Target::AtMost(1.1));

    for (int size : {32, 48, 256}) {
        UniqueIcon icon(SquareIcon(size));
        int encodes = size == 256 ? 50 : 500;
        auto encodeAll = [&] {
            for (int i = 0; i < encodes; ++i)
                WriteIconFile(icon.get());
        };
        Rounds perSecond;
        for (int round = 0; round < 3; ++round)
            perSecond.Add(encodes / Seconds(encodeAll));
        std::string name = std::to_string(size) + " x " + std::to_string(size);
        table.Add("icon encodes per second, " + name, perSecond, "/s", Target::None());
    }

    // The soak: counts after the first 100 selections against counts after 10,000, and 1,000 saves.
    const std::wstring target = WideFromAnsi(folder + "\\soak.ico");
    auto select1 = [&](int i) {
        list.SetItemIndex(i % count);
        form.FileListBox1Click(&list);
    };
    for (int i = 0; i < 100; ++i)
        select1(i);
    ProcessCounts before = Counts();
    for (int i = 100; i < 10000; ++i)
        select1(i);
    for (int i = 0; i < 1000; ++i) {
        select1(i);
        ReplaceFileContents(target, form.Image1->Picture().Icon().SaveBytes());
    }
    ProcessCounts after = Counts();
    table.Add("soak: GDI objects after - before (0 where Wine does not count)",
              static_cast<double>(after.gdiObjects) - before.gdiObjects, "", Target::Exactly(0));
    table.Add("soak: user objects after - before (0 where Wine does not count)",
              static_cast<double>(after.userObjects) - before.userObjects, "", Target::Exactly(0));
    table.Add("soak: private memory after - before", after.privateMiB - before.privateMiB, "MiB", Target::Below(1));
    // Live icons: all but the one shown must be gone; each selection destroys the one before.
    HICON shown = form.Image1->Picture().Icon().Handle();
    ICONINFO info{};
    bool shownAlive = GetIconInfo(shown, &info);
    if (shownAlive) {
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }
    table.Add("soak: the icon shown is alive (1 = yes)", shownAlive ? 1.0 : 0.0, "", Target::Exactly(1));
}

void BenchClickInBigFolder(BenchTable& table, TForm1& form)
{
    // Under Wine the shell reads the whole folder for a query about one of its files: the click waits
    // for that whatever the program does. Measured against the same queries alone, on other files each
    // round, taking turns which comes first.
    const std::string big = FixtureFolder("zefirolo-bench-100000", 100000);
    TFileListBox& list = *form.FileListBox1;
    list.SetDirectory(WideFromAnsi(big));
    const int count = list.Count();
    constexpr int kFilesPerRound = 3;
    Rounds click, query;
    int file = 0;
    for (int round = 0; round < 7; ++round) {
        double clicking = 0, querying = 0;
        for (int k = 0; k < kFilesPerRound; ++k, ++file) {
            const int index = static_cast<int>((static_cast<long long>(file) * 7919) % count);
            list.SetItemIndex(index);
            UpdateWindow(form.Handle());
            const std::string path = big + "\\" + AsciiName(list.Item(index));
            InTurns(
                round,
                [&] {
                    clicking += Seconds([&] {
                        form.FileListBox1Click(&list);
                        UpdateWindow(form.Handle());
                    });
                },
                [&] { querying += Seconds([&] { QueriesAlone(path); }); });
        }
        click.Add(clicking / kFilesPerRound);
        query.Add(querying / kFilesPerRound);
    }
    table.Add("a click in the 100k folder, shown and painted: ms", click.Times(1000), "ms", Target::None());
    table.Add("shell and size queries alone, same files of the 100k folder: ms", query.Times(1000), "ms",
              Target::None());
    table.Add("a click in the 100k folder / shell and size queries alone", click.Per(query), "x", Target::None());
}
