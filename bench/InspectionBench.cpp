// Selecting files and saving icons: the whole selection handler against the shell and size queries
// alone, icon encodes per second, and a soak that must leave no handles or memory behind.
#include "Benches.h"

#include <windows.h>

#include <psapi.h>
#include <shellapi.h>

#include <functional>
#include <string>
#include <vector>

#include "icon/Icon.h"
#include "icon/IconWriter.h"
#include "lists/FileListBox.h"
#include "main/Unit1.h"
#include "platform/FileReplace.h"
#include "platform/Handles.h"
#include "vcl/Image.h"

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
void QueriesAlone(const std::string& path)
{
    SHFILEINFOA info{};
    SHGetFileInfoA(path.c_str(), 0, &info, sizeof info, SHGFI_ICON | SHGFI_DISPLAYNAME | SHGFI_TYPENAME);
    UniqueIcon icon(info.hIcon);
    UniqueFile file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size{};
    GetFileSizeEx(file.get(), &size);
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
    const double perFile = 1000.0 / count;
    table.Add({"selection handler: ms per file", handler * perFile, "ms", "", true});
    table.Add({"shell and size queries alone: ms per file", query * perFile, "ms", "", true});
    table.Add({"the list selecting the item (not the handler): ms per file", selecting * perFile, "ms", "", true});
    table.Add({"painting what the handler changed: ms per file", painting * perFile, "ms", "", true});
    table.Add({"selection handler / shell and size queries alone", handler / query, "x", "<= 1.2",
               handler / query <= 1.2});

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
    std::string target = folder + "\\soak.ico";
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
