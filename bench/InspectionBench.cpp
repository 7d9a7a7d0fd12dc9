// Selecting files and saving icons: the whole selection handler against the shell and size queries
// alone; the selection as the user sees it, the handler and the painting of what it shows, against the
// same queries shown the plain way (SetWindowTextA on three static controls, resized as the labels
// are, then painted); icon encodes per second, and a soak that must leave no handles or memory behind.
#include "Benches.h"

#include <windows.h>

#include <psapi.h>
#include <shellapi.h>

#include <algorithm>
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
// Gives the file's size; `info` keeps the texts, its icon is gone.
LONGLONG Queries(const std::string& path, SHFILEINFOA& info)
{
    SHGetFileInfoA(path.c_str(), 0, &info, sizeof info, SHGFI_ICON | SHGFI_DISPLAYNAME | SHGFI_TYPENAME);
    UniqueIcon icon(info.hIcon);
    UniqueFile file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size{};
    GetFileSizeEx(file.get(), &size);
    return size.QuadPart;
}

void QueriesAlone(const std::string& path)
{
    SHFILEINFOA info{};
    Queries(path, info);
}

// Three static controls at the places of the value labels, with their font, in a window of their own
// beside the main window: the plain way of showing a file's facts.
class PlainFacts {
public:
    explicit PlainFacts(TForm1& form)
    {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        windowClass.lpszClassName = "ZefiroloBenchPlainFacts";
        RegisterClassA(&windowClass);
        // Below the main window, on the same screen, so that both paint alike.
        RECT formBounds{};
        GetWindowRect(form.Handle(), &formBounds);
        window_ = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, "ZefiroloBenchPlainFacts", "", WS_POPUP | WS_VISIBLE,
                                  0, formBounds.bottom + 4, 420, 90, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        font_.reset(CreateFontA(-11, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "MS Sans Serif"));
        TLabel* labels[] = {form.lblDisplayName, form.lblTypeName, form.lblSize};
        for (int i = 0; i < 3; ++i) {
            RECT bounds = labels[i]->BoundsRect();
            texts_[i] = CreateWindowExA(0, "STATIC", "....", WS_CHILD | WS_VISIBLE | SS_LEFT, bounds.left, bounds.top,
                                        bounds.right - bounds.left, bounds.bottom - bounds.top, window_, nullptr,
                                        GetModuleHandleA(nullptr), nullptr);
            SendMessageA(texts_[i], WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
        }
        UpdateWindow(window_);
    }
    ~PlainFacts() { DestroyWindow(window_); }
    PlainFacts(const PlainFacts&) = delete;
    PlainFacts& operator=(const PlainFacts&) = delete;

    // The texts, each static resized to `sizes` where it is not that size already, then painted.
    void Show(const std::string (&texts)[3], const SIZE (&sizes)[3])
    {
        for (int i = 0; i < 3; ++i) {
            SetWindowTextA(texts_[i], texts[i].c_str());
            RECT bounds{};
            GetClientRect(texts_[i], &bounds);
            if (bounds.right != sizes[i].cx || bounds.bottom != sizes[i].cy)
                SetWindowPos(texts_[i], nullptr, 0, 0, sizes[i].cx, sizes[i].cy,
                             SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        UpdateWindow(window_);
    }

private:
    HWND window_ = nullptr;
    HWND texts_[3] = {};
    UniqueFont font_;
};

// The same queries as the handler's, shown the plain way.
void QueriesShownPlainly(const std::string& path, PlainFacts& facts, const SIZE (&sizes)[3])
{
    SHFILEINFOA info{};
    const LONGLONG size = Queries(path, info);
    const std::string texts[3] = {info.szDisplayName, info.szTypeName, std::to_string(size)};
    facts.Show(texts, sizes);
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
    list.SetDirectory(folder);
    int count = list.Count();

    // Two passes alike but for what is timed: each selects the item (the list box's own work, scrolling
    // it into view and drawing it) and paints the window afterwards; one runs the handler, the other the
    // queries alone. So both meet the same state of the shell and of the window.
    auto pass = [&](const std::function<void(int)>& timed, double& selectingTotal, double& paintingTotal) {
        double total = 0;
        for (int i = 0; i < count; ++i) {
            selectingTotal += BestSeconds(1, [&] { list.SetItemIndex(i); });
            total += BestSeconds(1, [&] { timed(i); });
            paintingTotal += BestSeconds(1, [&] { UpdateWindow(form.Handle()); });
        }
        return total;
    };
    double handler = 1e300, query = 1e300, selecting = 1e300, painting = 1e300;
    for (int round = 0; round < 5; ++round) {  // interleaved: a busy spell falls on both alike
        double selectingTotal = 0, paintingTotal = 0, unused = 0;
        handler = std::min(handler, pass([&](int) { form.FileListBox1Click(&list); }, selectingTotal, paintingTotal));
        query = std::min(query, pass([&](int i) { QueriesAlone(folder + "\\" + list.Item(i)); }, unused, unused));
        selecting = std::min(selecting, selectingTotal);
        painting = std::min(painting, paintingTotal);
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
                total += BestSeconds(1, [&] {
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
                const std::string path = folder + "\\" + list.Item(i);
                total += BestSeconds(1, [&] { QueriesShownPlainly(path, plain, plainSizes); });
            }
        }
        return total;
    };
    double shownSelection = 1e300, shownPlainly = 1e300;
    for (int round = 0; round < 7; ++round) {
        shownSelection = std::min(shownSelection, shownPass(true));
        shownPlainly = std::min(shownPlainly, shownPass(false));
    }

    const double perFile = 1000.0 / count;
    table.Add({"selection handler: ms per file", handler * perFile, "ms", "", true});
    table.Add({"shell and size queries alone: ms per file", query * perFile, "ms", "", true});
    table.Add({"the list selecting the item (not the handler): ms per file", selecting * perFile, "ms", "", true});
    table.Add({"painting what the handler changed: ms per file", painting * perFile, "ms", "", true});
    table.Add({"selection handler / shell and size queries alone", handler / query, "x", "<= 1.2",
               handler / query <= 1.2});
    table.Add({"selection shown and painted: ms per file", shownSelection * perFile, "ms", "", true});
    table.Add({"same queries shown in plain statics: ms per file", shownPlainly * perFile, "ms", "", true});
    table.Add({"selection shown and painted / same queries shown in plain statics", shownSelection / shownPlainly, "x",
               "<= 1.1", shownSelection / shownPlainly <= 1.1});

    for (int size : {32, 48, 256}) {
        UniqueIcon icon(SquareIcon(size));
        int encodes = size == 256 ? 50 : 500;
        double seconds = BestSeconds(3, [&] {
            for (int i = 0; i < encodes; ++i)
                WriteIconFile(icon.get());
        });
        std::string name = std::to_string(size) + " x " + std::to_string(size);
        table.Add({"icon encodes per second, " + name, encodes / seconds, "/s", "", true});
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
    table.Add({"soak: GDI objects after - before (0 where Wine does not count)",
               static_cast<double>(after.gdiObjects) - before.gdiObjects, "", "== 0", after.gdiObjects == before.gdiObjects});
    table.Add({"soak: user objects after - before (0 where Wine does not count)",
               static_cast<double>(after.userObjects) - before.userObjects, "", "== 0",
               after.userObjects == before.userObjects});
    table.Add({"soak: private memory after - before", after.privateMiB - before.privateMiB, "MiB", "< 1",
               after.privateMiB - before.privateMiB < 1.0});
    // Live icons: all but the one shown must be gone; each selection destroys the one before.
    HICON shown = form.Image1->Picture().Icon().Handle();
    ICONINFO info{};
    bool shownAlive = GetIconInfo(shown, &info);
    if (shownAlive) {
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }
    table.Add({"soak: the icon shown is alive (1 = yes)", shownAlive ? 1.0 : 0.0, "", "== 1", shownAlive});
}
