/*
 * Drives the form as a user would, by messages to its list and Save button, and captures what it
 * paints. Both pixel readers draw into the same kind of 32-bit bitmap, so their results can be
 * compared value by value and passed to the search for the drawn area. Dialogs are answered from
 * the watcher's thread while the test's thread is inside the click. The file holder runs a second
 * process, since a sharing conflict has to come from elsewhere.
 */
#include "Capture.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <mutex>

#include "DialogWatcher.h"
#include "Fixtures.h"
#include "MainWindow.h"
#include "lists/FileListBox.h"
#include "platform/Handles.h"
#include "vcl/BitBtn.h"
#include "vcl/Image.h"

namespace testing_support {

// The search starts at -1, before the first item, and ignores case. A failed ASSERT leaves only
// this helper; the calling test goes on.
void SelectFile(TForm1& form, const std::string& name)
{
    HWND list = form.FileListBox1->Handle();
    LRESULT index = SendMessageA(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                 reinterpret_cast<LPARAM>(name.c_str()));
    ASSERT_NE(index, LB_ERR) << name << " is not listed";
    SelectFileAt(form, static_cast<int>(index));
}

void SelectFileAt(TForm1& form, int index)
{
    HWND list = form.FileListBox1->Handle();
    // A click on the item: the list selects it and reports the selection.
    SendMessageA(list, LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
    // Near the end of the list an item cannot become the top one, so the real top is read back.
    // With item 9 and top 7, the click lands 5 pixels into the third visible row.
    LRESULT top = SendMessageA(list, LB_GETTOPINDEX, 0, 0);
    LPARAM at = MAKELPARAM(20, (index - top) * TFileListBox::kItemHeight + 5);
    SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(list, WM_LBUTTONUP, 0, at);
    ASSERT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), index);
}

// The click does not return while the dialogs it opens are up, so the answers must come from the
// watcher's thread. A box with a file name field is taken for the Save As dialog, the others for
// message boxes. The inner block ends the watcher, which joins its thread, before the collected
// texts are returned.
std::vector<std::string> SaveIconAs(TForm1& form, const std::string& target)
{
    constexpr int kFileNameCombo = 0x47C;  // the Save As dialog's file name field, then its older one
    constexpr int kFileNameEdit = 0x480;
    std::vector<std::string> programBoxes;
    std::mutex lock;
    {
        bool typed = false;
        DialogWatcher watcher(form.Handle(), [&](HWND dialog, const SeenDialog& box) {
            std::lock_guard<std::mutex> guard(lock);
            auto press = [dialog](int id) {
                // Posted, not sent: a sent command could hold the watcher's thread inside a
                // question box that the same thread has to answer.
                PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                             reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
            };
            HWND field = GetDlgItem(dialog, kFileNameCombo);
            if (!field)
                field = GetDlgItem(dialog, kFileNameEdit);
            if (field) {
                if (!typed)
                    SetWindowTextA(field, target.c_str());
                press(typed ? IDCANCEL : IDOK);  // a second round of the dialog is given up
                typed = true;
            } else {
                if (box.caption == "Zefirolo")
                    programBoxes.push_back(box.text);
                press(GetDlgItem(dialog, IDYES) ? IDYES : IDOK);
            }
        });
        SendMessageA(form.BitBtn1->Handle(), BM_CLICK, 0, 0);
        PumpMessages();
    }
    return programBoxes;
}

namespace {

// The `width` x `height` pixels that `draw` puts into a memory DC, as 0x00RRGGBB values, row by row
// from the top.
std::vector<COLORREF> DrawnPixels(int width, int height, const std::function<void(HDC)>& draw)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    {
        ScopedSelectObject selected(dc.get(), bitmap.get());
        draw(dc.get());
        // GDI may batch its drawing, so it is flushed before the bitmap's memory is read directly.
        GdiFlush();
    }
    auto* pixels = static_cast<const DWORD*>(bits);
    // The pixels are copied because the bitmap and its memory go when this function returns. At 32
    // bits a pixel the rows have no padding, so they lie end to end.
    return std::vector<COLORREF>(pixels, pixels + width * height);
}

}  // namespace

std::vector<COLORREF> PaintedImage(TForm1& form)
{
    constexpr int kSize = 78;
    return DrawnPixels(kSize, kSize, [&](HDC dc) {
        // The image paints into the given DC, so windows covering the form do not matter.
        SendMessageA(form.Image1->Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    });
}

std::vector<COLORREF> OnScreen(TForm1& form, RECT area)
{
    UpdateWindow(form.Handle());
    PumpMessages();
    // `area` is a copy, so turning it into screen coordinates leaves the caller's rectangle alone.
    MapWindowPoints(form.Handle(), HWND_DESKTOP, reinterpret_cast<POINT*>(&area), 2);
    return DrawnPixels(area.right - area.left, area.bottom - area.top, [&](HDC dc) {
        ScopedWindowDc screen(nullptr);
        BitBlt(dc, 0, 0, area.right - area.left, area.bottom - area.top, screen.get(), area.left, area.top, SRCCOPY);
    });
}

RECT DrawnArea(const std::vector<COLORREF>& pixels, int width, int height)
{
    COLORREF face = GetSysColor(COLOR_BTNFACE);
    // A COLORREF holds blue in the high byte and the pixels hold red there, so the face colour is
    // swapped: 0x030201 becomes 0x010203.
    COLORREF faceRgb = (GetRValue(face) << 16) | (GetGValue(face) << 8) | GetBValue(face);
    // Starts inside out so that the first differing pixel sets all four sides; a lone one at (3,
    // 4) gives {3, 4, 4, 5}. If none differs, this inverted rectangle is returned.
    RECT area{width, height, 0, 0};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((pixels[static_cast<size_t>(y * width + x)] & 0xFFFFFF) != faceRgb) {
                area.left = std::min<LONG>(area.left, x);
                area.top = std::min<LONG>(area.top, y);
                area.right = std::max<LONG>(area.right, x + 1);
                area.bottom = std::max<LONG>(area.bottom, y + 1);
            }
    return area;
}

// The border is black in the image and white in the mask, which leaves the background showing; a 4
// x 4 icon has a 2 x 2 square. The caller owns the icon and must destroy it.
HICON MakeTestIcon(int width, int height, COLORREF colour)
{
    ScopedWindowDc screen(nullptr);
    UniqueBitmap image(CreateCompatibleBitmap(screen.get(), width, height));
    UniqueBitmap mask(CreateBitmap(width, height, 1, 1, nullptr));
    {
        UniqueMemoryDc dc(CreateCompatibleDC(screen.get()));
        ScopedSelectObject selected(dc.get(), image.get());
        RECT all{0, 0, width, height};
        FillRect(dc.get(), &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        UniqueBrush brush(CreateSolidBrush(colour));
        RECT inner{1, 1, width - 1, height - 1};
        FillRect(dc.get(), &inner, brush.get());
    }
    {
        UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
        ScopedSelectObject selected(dc.get(), mask.get());
        RECT all{0, 0, width, height};
        FillRect(dc.get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));  // transparent
        RECT inner{1, 1, width - 1, height - 1};
        FillRect(dc.get(), &inner, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }
    // CreateIconIndirect copies both bitmaps, so they may be freed on return. The blocks above end
    // first, so neither is still selected into a DC.
    ICONINFO info{TRUE, 0, 0, mask.get(), image.get()};
    return CreateIconIndirect(&info);
}

// Returns only once the file is held, so a test can rely on the conflict from its next line on.
FileHolder::FileHolder(const std::string& path)
{
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string holder = self;
    holder = holder.substr(0, holder.find_last_of('\\') + 1) + "file_holder.exe";
    std::string command = "\"" + holder + "\" \"" + path + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessA(holder.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process_))
        throw std::runtime_error("cannot start " + holder);
    // Held once nobody else may open it for reading; a holder that ended has given up.
    bool ended = false;
    bool held = PumpUntil([&] {
        ended = WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0;
        // The probe shares reading and writing, so a sharing violation means the other side
        // refuses. A missing file gives another error and the wait goes on.
        UniqueFile probe(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                     OPEN_EXISTING, 0, nullptr));
        return ended || (!probe && GetLastError() == ERROR_SHARING_VIOLATION);
    }, std::chrono::seconds(60));  // a new Wine process can take long to start on a busy machine
    if (!held || ended) {
        DWORD code = 0;
        GetExitCodeProcess(process_.hProcess, &code);
        // A constructor that throws gets no destructor call, so the process and its handles are
        // released here.
        End();
        throw std::runtime_error(ended ? "the holder ended with code " + std::to_string(code) + " before it took " + path
                                       : "the holder did not take " + path);
    }
}

FileHolder::~FileHolder()
{
    End();
}

void FileHolder::End()
{
    TerminateProcess(process_.hProcess, 0);
    // Termination is only requested above; the wait, of at most 5 seconds, lets the process end
    // and release the file before a test uses it again.
    WaitForSingleObject(process_.hProcess, 5000);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

}  // namespace testing_support
