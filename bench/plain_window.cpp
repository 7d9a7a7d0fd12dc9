// The baseline of the start-up measure: the program's window made straight on Win32, without the
// component layer. The same 15 controls at the same places, with the same texts, fonts and pictures,
// the drive, folder and file lists filled from the current folder; then shown, painted, and waiting.
// A click on a file asks the shell and the file's size about it, as the program's selection does, and
// shows nothing: the least a click must do.
#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <string>
#include <vector>

#include "resource.h"

namespace {

// WinMain sets this before anything else, because LoadGlyph, Child and Register all pass it to
// Windows.
HINSTANCE instance;
// A control keeps using the font handle it is given and does not own it, so both fonts must exist
// before the first Child or Label call and stay alive as long as the controls do.
HFONT controlFont, labelFont;
HWND driveList, folderList, fileList;
std::string currentFolder;

// A picture with what is needed to draw it transparently. The width is that of one picture, which
// is less than the bitmap's where several stand side by side.
struct Glyph {
    HBITMAP bitmap = nullptr;
    int width = 0, height = 0;
    COLORREF transparent = 0;
};
// The folder lines point at these objects, so they must stay at fixed addresses and be loaded
// before the first row is painted.
Glyph closeGlyph, saveGlyph, hardGlyph, openGlyph, currentGlyph, closedGlyph;
HICON placeholder;

// What DrawItem needs for one row of the folder list. The glyph points at one of the globals above
// and is not owned; the indent is in pixels from the row's left edge.
struct FolderLine {
    std::string text;
    const Glyph* glyph;
    int indent;
};
// Entry i belongs to row i of the folder list: the list box is unsorted and filled once in this
// order. Sorting or changing only one of the two would give rows the wrong picture and indent.
std::vector<FolderLine> folderLines;
std::vector<UINT> driveTypes;

// `count` is the number of equal pictures side by side in the bitmap. A strip 32 pixels wide with
// a count of 2 gives a width of 16, and DrawGlyph then shows only the left one.
Glyph LoadGlyph(const char* name, int count)
{
    Glyph glyph;
    glyph.bitmap = static_cast<HBITMAP>(LoadImageA(instance, name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    BITMAP info{};
    GetObjectA(glyph.bitmap, sizeof info, &info);
    glyph.width = info.bmWidth / count;
    glyph.height = info.bmHeight;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, glyph.bitmap);
    // The bottom left pixel names the colour that is not drawn. Rows count from the top here, so a
    // picture 16 high is read at (0, 15).
    glyph.transparent = GetPixel(dc, 0, glyph.height - 1);
    // A bitmap can be selected into only one device context at a time; it is taken out here so
    // that DrawGlyph can select it later.
    SelectObject(dc, old);
    DeleteDC(dc);
    return glyph;
}

void DrawGlyph(HDC dc, const Glyph& glyph, int x, int y)
{
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, glyph.bitmap);
    GdiTransparentBlt(dc, x, y, glyph.width, glyph.height, source, 0, 0, glyph.width, glyph.height, glyph.transparent);
    SelectObject(source, old);
    DeleteDC(source);
}

HFONT MakeFont(const char* name, bool bold, BYTE charset)
{
    // A negative height asks for characters 11 pixels high; a positive one would count the
    // internal leading as well and give smaller letters.
    return CreateFontA(-11, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, 0, 0, 0, charset, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, name);
}

HWND Child(const char* windowClass, const char* text, DWORD style, int x, int y, int width, int height, HWND parent,
           HFONT font)
{
    // WS_BORDER serves as a signal from the caller: it is taken out of the style, and the sunken
    // client edge is given in its place.
    HWND window = CreateWindowExA(style & WS_BORDER ? WS_EX_CLIENTEDGE : 0, windowClass, text,
                                  (style & ~WS_BORDER) | WS_CHILD | WS_VISIBLE, x, y, width, height, parent, nullptr,
                                  instance, nullptr);
    // The panel and the image pass no font, as their procedures draw no text.
    if (font)
        SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return window;
}

// A static text the size of its text, or wrapped within `width`.
void Label(HWND parent, const char* text, int x, int y, int width, bool wrap)
{
    // The text is measured in the font the label will use, since another font would give a wrong
    // size. DT_CALCRECT draws nothing: a single line sets the right edge to the text's width,
    // while wrapped text keeps `width` and grows downwards.
    HDC dc = GetDC(parent);
    HGDIOBJ old = SelectObject(dc, labelFont);
    RECT extent{0, 0, width, 0};
    DrawTextA(dc, text, -1, &extent, DT_CALCRECT | (wrap ? DT_WORDBREAK : DT_SINGLELINE));
    SelectObject(dc, old);
    ReleaseDC(parent, dc);
    Child("STATIC", text, SS_LEFT, x, y, wrap ? width : extent.right, extent.bottom, parent, labelFont);
}

// `currentDrive` must be a lower-case letter, as it is compared with the loop's letters; otherwise
// no drive would be selected.
void FillDrives(char currentDrive)
{
    DWORD mask = GetLogicalDrives();
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        // Bit 0 stands for a:, bit 1 for b: and so on, so 'c' tests the value 4.
        if (!(mask & (DWORD{1} << (letter - 'a'))))
            continue;
        const std::string root{letter, ':', '\\'};
        UINT type = GetDriveTypeA(root.c_str());
        // Leaves out the two lowest values, an unknown type and a root that does not exist.
        if (type < DRIVE_REMOVABLE || type > DRIVE_RAMDISK)
            continue;
        std::string text{letter, ':'};
        char label[MAX_PATH + 1] = {};
        // Reading a label needs the medium, so removable drives are listed by letter alone. The
        // buffer starts zeroed: a volume without a label shows as "c: []".
        if (type != DRIVE_REMOVABLE) {
            GetVolumeInformationA(root.c_str(), label, sizeof label, nullptr, nullptr, nullptr, nullptr, 0);
            text += std::string(" [") + label + "]";
        }
        // Lowers the label along with the letter, in place: "c: [DATA]" becomes "c: [data]".
        CharLowerA(text.data());
        LRESULT index = SendMessageA(driveList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        driveTypes.push_back(type);
        // Selects by the index the combo box returned, because letters without a drive take no
        // row.
        if (letter == currentDrive)
            SendMessageA(driveList, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    }
}

void FillFolders(const std::string& folder)
{
    // The root, the folders down to the current one, then its subfolders, sorted.
    std::size_t start = 3;
    // For "C:\Work\Icons" the rows are "C:\" at indent 2, "Work" at 4 * 1 + 2 = 6 and "Icons" at 4
    // * 2 + 2 = 10. In a root folder the loop does not run and the root is the only row before the
    // subfolders.
    folderLines.push_back({folder.substr(0, 3), &openGlyph, 2});
    while (start < folder.size()) {
        // After the last backslash find returns npos, the largest value, which min brings down to
        // the end of the path; the next start then lies past the end and stops the loop.
        std::size_t end = std::min(folder.find('\\', start), folder.size());
        folderLines.push_back(
            {folder.substr(start, end - start), &openGlyph, 4 * static_cast<int>(folderLines.size()) + 2});
        start = end + 1;
    }
    // The last row so far is the current folder. Its picture and index must be taken now, before
    // the subfolders are added behind it.
    folderLines.back().glyph = &currentGlyph;
    const int current = static_cast<int>(folderLines.size()) - 1;
    std::vector<std::string> subfolders;
    WIN32_FIND_DATAA entry;
    // The limit to directories is only a hint that a file system may ignore, so the attributes are
    // still tested for each entry.
    HANDLE find = FindFirstFileExA((folder + "\\*.*").c_str(), FindExInfoBasic, &entry, FindExSearchLimitToDirectories,
                                   nullptr, 0);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            std::string name = entry.cFileName;
            if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
                !(entry.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) && name != "." &&
                name != "..")
                subfolders.push_back(name);
        } while (FindNextFileA(find, &entry));
        FindClose(find);
    }
    // The order in which entries are found depends on the file system. This one ignores case by
    // the user's locale, so "alpha" comes before "Beta".
    std::sort(subfolders.begin(), subfolders.end(), [](const std::string& a, const std::string& b) {
        return CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.c_str(), -1, b.c_str(), -1) == CSTR_LESS_THAN;
    });
    // One step deeper than the current folder: "C:\Work\Icons" has two backslashes, giving 4 * 3 +
    // 2 = 14 against 10 for "Icons".
    const int indent = 4 * static_cast<int>(std::count(folder.begin(), folder.end(), '\\') + 1) + 2;
    for (const std::string& name : subfolders)
        folderLines.push_back({name, &closedGlyph, indent});
    for (const FolderLine& line : folderLines)
        SendMessageA(folderList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.text.c_str()));
    SendMessageA(folderList, LB_SETCURSEL, static_cast<WPARAM>(current), 0);
}

void FillFiles(const std::string& folder)
{
    WIN32_FIND_DATAA entry;
    HANDLE find = FindFirstFileA((folder + "\\*.*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE)
        return;
    do {
        // The directory test also drops "." and "..". No sorting is needed here, since the list
        // box has LBS_SORT.
        if (!(entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)))
            SendMessageA(fileList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.cFileName));
    } while (FindNextFileA(find, &entry));
    FindClose(find);
}

// Draws the two buttons, the drive combo box and the folder list. The file list is not
// owner-drawn, so any list box item arriving here indexes folderLines.
void DrawItem(const DRAWITEMSTRUCT& item)
{
    HDC dc = item.hDC;
    RECT rect = item.rcItem;
    const bool selected = item.itemState & ODS_SELECTED;
    if (item.CtlType == ODT_BUTTON) {
        DrawFrameControl(dc, &rect, DFC_BUTTON, DFCS_BUTTONPUSH | (selected ? DFCS_PUSHED : 0));
        char text[64];
        GetWindowTextA(item.hwndItem, text, sizeof text);
        // The captions begin with '&', so the letter that tells them apart is the second: 'C' in
        // "&Chiudi", 'S' in "&Salva Icona". Changing a caption can change its picture.
        const Glyph& glyph = text[1] == 'C' ? closeGlyph : saveGlyph;
        HGDIOBJ old = SelectObject(dc, controlFont);
        RECT extent{};
        DrawTextA(dc, text, -1, &extent, DT_CALCRECT | DT_SINGLELINE);
        // Centres picture, gap and text as one group. On a button 89 wide, with a picture of 16
        // and a text of 40, the picture starts at (89 - 16 - 4 - 40) / 2 = 14 and the text at 34.
        int x = rect.left + (rect.right - rect.left - glyph.width - 4 - extent.right) / 2;
        DrawGlyph(dc, glyph, x, rect.top + (rect.bottom - rect.top - glyph.height) / 2);
        RECT textRect{x + glyph.width + 4, rect.top + (rect.bottom - rect.top - extent.bottom) / 2, 0, 0};
        textRect.right = textRect.left + extent.right;
        textRect.bottom = textRect.top + extent.bottom;
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        DrawTextA(dc, text, -1, &textRect, DT_SINGLELINE);
        SelectObject(dc, old);
        return;
    }
    // The whole row is filled first, which wipes out an earlier highlight.
    FillRect(dc, &rect, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    // Windows passes -1 when there is no item, as in an empty list that has the focus. Only the
    // background and focus are drawn then, and folderLines is not indexed.
    if (item.itemID != static_cast<UINT>(-1)) {
        char text[MAX_PATH * 2] = {};
        const bool combo = item.CtlType == ODT_COMBOBOX;
        SendMessageA(item.hwndItem, combo ? CB_GETLBTEXT : LB_GETTEXT, item.itemID, reinterpret_cast<LPARAM>(text));
        const Glyph& glyph = combo ? hardGlyph : *folderLines[item.itemID].glyph;
        int left = rect.left + (combo ? 2 : folderLines[item.itemID].indent);
        DrawGlyph(dc, glyph, left, rect.top + (rect.bottom - rect.top - glyph.height) / 2);
        RECT textRect = rect;
        // A folder row with indent 6 and a picture 16 wide starts its text at 26 from the row's
        // left.
        textRect.left = left + glyph.width + (combo ? 6 : 4);
        HGDIOBJ old = SelectObject(dc, controlFont);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        // DT_NOPREFIX keeps an '&' in a name as it is; without it "R&D" would lose the sign and
        // underline the D. The buttons leave the flag out because they want the underline.
        DrawTextA(dc, text, -1, &textRect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        SelectObject(dc, old);
    }
    // The focus rectangle is drawn by XOR, so it must come after the fill and the text.
    if (item.itemState & ODS_FOCUS)
        DrawFocusRect(dc, &rect);
}

// shell32 is loaded on the first click, as the program loads it: the window needs none of it to show.
DWORD_PTR ShellFileInfo(const char* path, SHFILEINFOA& info)
{
    using Function = decltype(SHGetFileInfoA);
    // The initialiser runs on the first call only and its result is kept, null included: a failed
    // load is not tried again. The full path spares the loader its search through other folders.
    static Function* const function = [] {
        char folder[MAX_PATH];
        const UINT length = GetSystemDirectoryA(folder, MAX_PATH);
        HMODULE shell = LoadLibraryA((std::string(folder, length) + "\\shell32.dll").c_str());
        return reinterpret_cast<Function*>(
            reinterpret_cast<void (*)()>(shell ? GetProcAddress(shell, "SHGetFileInfoA") : nullptr));
    }();
    // Returns 0 when the function could not be found, the same value the shell gives for failure.
    return function ? function(path, 0, &info, sizeof info, SHGFI_ICON | SHGFI_DISPLAYNAME | SHGFI_TYPENAME) : 0;
}

// The selected file's facts as the program asks for them: the shell's, and its size.
void QuerySelectedFile()
{
    const LRESULT index = SendMessageA(fileList, LB_GETCURSEL, 0, 0);
    char name[MAX_PATH] = {};
    // No selection gives -1, and a failed text request is negative too; in both cases there is no
    // file to ask about.
    if (index < 0 || SendMessageA(fileList, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(name)) < 0)
        return;
    const std::string path = currentFolder + "\\" + name;
    SHFILEINFOA info{};
    ShellFileInfo(path.c_str(), info);
    // With SHGFI_ICON the caller owns the icon, so each click would leak a handle without this.
    if (info.hIcon)
        DestroyIcon(info.hIcon);
    // The open fails where another process holds the file for writing or denies reading; the size
    // is then skipped.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        LARGE_INTEGER size{};
        GetFileSizeEx(file, &size);
        CloseHandle(file);
    }
}

LRESULT CALLBACK MainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        // The combo box's selection code has the same value as the list box's, and the folder list
        // sends this one too, so the control's handle must be compared as well.
        if (HIWORD(wParam) == LBN_SELCHANGE && reinterpret_cast<HWND>(lParam) == fileList) {
            QuerySelectedFile();
            return 0;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_DRAWITEM:
        DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_MEASUREITEM:
        // Owner-drawn lists ask for this while they are being created, before Child has returned
        // their handle, so all get 16. The folder list keeps it; the drive combo box is set to 13
        // afterwards.
        reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = 16;
        return TRUE;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

// The frame of the icon: two lowered bevels of three pixels.
// Paints a window's client area on the button face, then draws on it with `draw`.
void PaintOnFace(HWND window, void (*draw)(HDC dc, RECT& rect))
{
    // BeginPaint also marks the area as painted; without it Windows would keep sending WM_PAINT.
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT rect;
    GetClientRect(window, &rect);
    FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
    draw(dc, rect);
    EndPaint(window, &paint);
}

LRESULT CALLBACK PanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT)
        return DefWindowProcA(window, message, wParam, lParam);
    PaintOnFace(window, [](HDC dc, RECT& rect) {
        // Each pass draws an edge one pixel wide and moves in by one. Six passes take 12 from the
        // panel's 90 pixels, leaving the 78 that the image window fills at (6, 6).
        for (int i = 0; i < 6; ++i) {
            DrawEdge(dc, &rect, BDR_SUNKENOUTER, BF_RECT);
            InflateRect(&rect, -1, -1);
        }
    });
    return 0;
}

LRESULT CALLBACK ImageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT)
        return DefWindowProcA(window, message, wParam, lParam);
    PaintOnFace(window, [](HDC dc, RECT& rect) {
        // The client area starts at 0, so its right and bottom are its size: (78 - 32) / 2 puts
        // the icon at 23. A lambda without captures is needed for the function pointer, hence the
        // global icon.
        DrawIconEx(dc, (rect.right - 32) / 2, (rect.bottom - 32) / 2, placeholder, 32, 32, 0, nullptr, DI_NORMAL);
    });
    return 0;
}

void Register(const char* name, WNDPROC procedure, HICON icon)
{
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = icon;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    // A system colour brush belongs to Windows and must not be deleted.
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = name;
    RegisterClassA(&windowClass);
}

}  // namespace

// The order matters: icons and classes come before the windows that use them, and fonts and
// pictures before the controls. Each list is filled only after its handle is stored, because the
// fill functions send to the globals.
int WINAPI WinMain(HINSTANCE thisInstance, HINSTANCE, LPSTR, int)
{
    instance = thisInstance;
    HICON bigIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_MAINICON));
    HICON smallIcon = static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(IDI_WINDOW), IMAGE_ICON, 16, 16, 0));
    placeholder = static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(IDI_MAINICON), IMAGE_ICON, 32, 32, 0));
    Register("PlainMain", MainProc, bigIcon);
    Register("PlainPanel", PanelProc, nullptr);
    Register("PlainImage", ImageProc, nullptr);
    HFONT windowFont = MakeFont("Modern", false, OEM_CHARSET);
    controlFont = MakeFont("MS Sans Serif", false, ANSI_CHARSET);
    labelFont = MakeFont("MS Sans Serif", true, DEFAULT_CHARSET);
    closeGlyph = LoadGlyph("BTN_CLOSE", 1);
    saveGlyph = LoadGlyph("BTN_SAVE", 2);
    hardGlyph = LoadGlyph("HARD", 1);
    openGlyph = LoadGlyph("OPENFOLDER", 1);
    currentGlyph = LoadGlyph("CURRENTFOLDER", 1);
    closedGlyph = LoadGlyph("CLOSEDFOLDER", 1);

    constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    constexpr DWORD kExStyle = WS_EX_CONTROLPARENT | WS_EX_WINDOWEDGE;
    RECT bounds{0, 0, 369, 260};
    // 369 x 260 is the client area. The call moves the edges outwards, so left and top become
    // negative and the outer size must be taken as differences.
    AdjustWindowRectEx(&bounds, kStyle, FALSE, kExStyle);
    const int width = bounds.right - bounds.left, height = bounds.bottom - bounds.top;
    // Made without WS_VISIBLE, so nothing appears until the controls are complete and filled.
    HWND window = CreateWindowExA(
        kExStyle, "PlainMain", "      Zefirolo e cattura icona", kStyle, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
        (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, nullptr, nullptr, instance, nullptr);
    SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(windowFont), FALSE);
    SendMessageA(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));
    SendMessageA(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon));

    char folder[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, folder);
    // An upper-case letter is shown in the root row, and the call to FillDrives relies on it: 'C'
    // - 'A' + 'a' gives 'c'.
    if (folder[0] >= 'a' && folder[0] <= 'z')
        folder[0] = static_cast<char>(folder[0] - 'a' + 'A');
    currentFolder = folder;

    // In the program's tab order.
    HWND panel = Child("PlainPanel", "", WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 264, 118, 90, 90, window, nullptr);
    Child("PlainImage", "", 0, 6, 6, 78, 78, panel, nullptr);
    folderList = Child("LISTBOX", "",
                       WS_BORDER | WS_TABSTOP | WS_GROUP | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED |
                           LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT,
                       8, 29, 145, 81, window, controlFont);
    FillFolders(folder);
    // The height given to a combo box includes its opened list: 19 for the closed box, eight rows
    // of 13 and 2 more, 125 in all.
    driveList = Child("COMBOBOX", "",
                      WS_TABSTOP | WS_GROUP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, 8, 8,
                      145, 19 + 8 * 13 + 2, window, controlFont);
    // Item -1 means the closed box's own field; item 0 sets the height of the rows in the list.
    SendMessageA(driveList, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), 13);
    SendMessageA(driveList, CB_SETITEMHEIGHT, 0, 13);
    FillDrives(static_cast<char>(folder[0] - 'A' + 'a'));
    fileList = Child(
        "LISTBOX", "",
        WS_BORDER | WS_TABSTOP | WS_GROUP | WS_VSCROLL | LBS_NOTIFY | LBS_SORT | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT,
        8, 112, 145, 137, window, controlFont);
    SendMessageA(fileList, LB_SETITEMHEIGHT, 0, 13);
    FillFiles(folder);
    Child("BUTTON", "&Chiudi", WS_TABSTOP | WS_GROUP | BS_OWNERDRAW, 264, 216, 89, 25, window, controlFont);
    Child("BUTTON", "&Salva Icona", WS_TABSTOP | WS_GROUP | BS_OWNERDRAW, 160, 216, 89, 25, window, controlFont);
    Label(window, "Nome del File :", 190, 24, 86, false);
    Label(window, "....", 280, 24, 17, false);
    Label(window, "Tipo di File :", 204, 44, 72, false);
    Label(window, "....", 280, 44, 17, false);
    Label(window, "Dimensione in Bytes :", 156, 64, 123, false);
    Label(window, "....", 280, 64, 17, false);
    Label(window, "Icona", 288, 96, 33, false);
    Label(window, "<--Selezionare     un file", 168, 168, 82, true);

    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    // Sends WM_PAINT to the window straight away when it has an area to paint, instead of leaving
    // that to the message loop.
    UpdateWindow(window);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        // Handles Tab, the arrow keys and the '&' letters between the controls. A message it has
        // taken must not be dispatched a second time.
        if (IsDialogMessageA(window, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
