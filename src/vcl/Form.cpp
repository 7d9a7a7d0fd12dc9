#include "vcl/Form.h"

#include "vcl/Application.h"
#include "vcl/HintController.h"

namespace {
constexpr DWORD kFormStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle = WS_EX_CONTROLPARENT | WS_EX_WINDOWEDGE;
// Sent by Windows 10 (1703 on) before a move to a monitor of another scale; the headers show it only
// to programs that need that Windows.
constexpr UINT kGetDpiScaledSize = 0x02E4;  // WM_GETDPISCALEDSIZE
}  // namespace

TForm::TForm(TComponent* owner, const Layout& layout)
    : TWinControl(owner, nullptr), designClientWidth_(layout.clientWidth), designClientHeight_(layout.clientHeight)
{
    // Made at the design's size, then sized at the DPI of the monitor it was made on: the window must
    // exist to know that.
    RECT bounds = WindowRectForClient(layout.clientWidth, layout.clientHeight, kFormStyle, kFormExStyle, kDesignDpi);
    CreateHandle({L"TForm", false, nullptr, GetSysColorBrush(COLOR_BTNFACE)}, kFormStyle, kFormExStyle, bounds,
                 Application ? Application->Handle() : nullptr, layout.caption.c_str());
    SetDpi(WindowDpi(Handle()));
    FitClientArea();
    SetFont(layout.font);
    smallIcon_.reset(static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(layout.iconId), IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR)));
    SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_.get()));
    if (Application)
        SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(Application->Icon()));
}

void TForm::DoCreate()
{
    if (OnCreate)
        OnCreate(this);
}

void TForm::Show()
{
    if (!shown_) {
        Centre();
        shown_ = true;
    }
    ShowWindow(Handle(), SW_SHOW);
    SetForegroundWindow(Handle());
}

void TForm::Close()
{
    PostMessageW(Handle(), WM_CLOSE, 0, 0);
}

void TForm::Centre()
{
    RECT bounds = BoundsRect();
    int width = bounds.right - bounds.left;
    int height = bounds.bottom - bounds.top;
    SetWindowPos(Handle(), nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::FitClientArea()
{
    // Measured rather than computed: the frame Windows draws is what it is (under Wine it keeps the
    // system's DPI whatever the window's).
    RECT client{};
    GetClientRect(Handle(), &client);
    const int width = Scaled(designClientWidth_) - client.right;
    const int height = Scaled(designClientHeight_) - client.bottom;
    if (width == 0 && height == 0)
        return;
    RECT window = BoundsRect();
    SetWindowPos(Handle(), nullptr, 0, 0, window.right - window.left + width, window.bottom - window.top + height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::ChangeDpi(int dpi, const RECT& suggested)
{
    SetDpi(dpi);
    SetWindowPos(Handle(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    FitClientArea();
    ChangeScale();
    ChangeScaleOfChildren(Handle());
    RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void TForm::ChangeScaleOfChildren(HWND parent)
{
    // A parent first, then what stands in it: the image is placed in the panel's client area.
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (TWinControl* control = FromHandle(child)) {
            control->ChangeScale();
            ChangeScaleOfChildren(child);
        }
    }
}

HWND TForm::FirstTabStop() const
{
    return GetNextDlgTabItem(Handle(), nullptr, FALSE);
}

bool TForm::HandleMnemonic(wchar_t letter)
{
    for (HWND child = GetWindow(Handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        TWinControl* control = FromHandle(child);
        if (control && IsWindowVisible(child) && IsWindowEnabled(child) && control->AnswerMnemonic(letter))
            return true;
    }
    return false;
}

LRESULT TForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        // Closing the main window ends the program; the application destroys the window afterwards.
        ShowWindow(Handle(), SW_HIDE);
        if (Application && Application->MainForm() == this)
            Application->Terminate();
        return 0;
    case WM_ACTIVATE:
        if (Application)
            Application->Hints().Cancel();  // a change of the active window ends the hint state
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus && IsChild(Handle(), focus))
                lastFocus_ = focus;
        } else if (!HIWORD(wParam)) {
            HWND target = lastFocus_ && IsWindow(lastFocus_) ? lastFocus_ : FirstTabStop();
            if (target)
                ::SetFocus(target);
            return 0;
        }
        break;
    case WM_SETFOCUS:
        if (HWND target = lastFocus_ && IsWindow(lastFocus_) ? lastFocus_ : FirstTabStop())
            ::SetFocus(target);
        return 0;
    case WM_SYSCOMMAND:
        // Fixed size: neither maximised nor resized, whatever asks for it.
        if (ResizesWindow(wParam))
            return 0;
        // The main window minimises the program as a whole, to its taskbar button.
        if ((wParam & 0xFFF0) == SC_MINIMIZE && Application && Application->MainForm() == this) {
            Application->Minimize();
            return 0;
        }
        break;
    case kGetDpiScaledSize: {
        // The size Windows is to suggest on the move to a monitor of another scale: the window whose
        // client area is the design's at that DPI.
        const int dpi = static_cast<int>(wParam);
        RECT window = WindowRectForClient(ScaledLength(designClientWidth_, dpi), ScaledLength(designClientHeight_, dpi),
                                          kFormStyle, kFormExStyle, dpi);
        *reinterpret_cast<SIZE*>(lParam) = {window.right, window.bottom};
        return TRUE;
    }
    case WM_DPICHANGED:
        ChangeDpi(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case DM_GETDEFID:
        return 0;  // no default button: Enter presses nothing by itself
    case WM_COMMAND:
        // IDOK and IDCANCEL come from Enter and Esc through the dialog keys; neither does anything.
        if (lParam == 0 && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL))
            return 0;
        break;
    default:
        break;
    }
    return TWinControl::WndProc(message, wParam, lParam);
}
