#include "vcl/Control.h"

#include "platform/Errors.h"
#include "platform/Handles.h"
#include "vcl/ErrorBoundary.h"
#include "vcl/Screen.h"

namespace {

void RegisterOwnClass(const wchar_t* name, HCURSOR cursor, HBRUSH background, UINT classStyle, HICON icon, WNDPROC proc)
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExW(instance, name, &existing))
        return;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = classStyle;
    windowClass.lpfnWndProc = proc;
    windowClass.hInstance = instance;
    windowClass.hIcon = icon;
    windowClass.hCursor = cursor ? cursor : LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}

}  // namespace

TWinControl::TWinControl(TComponent* owner, TWinControl* parent) : TComponent(owner), parent_(parent) {}

TWinControl::~TWinControl()
{
    // Owned controls go first, while this window still exists as their parent.
    DestroyComponents();
    if (handle_)
        DestroyWindow(handle_);
}

TWinControl* TWinControl::FromHandle(HWND window)
{
    // Any window may be asked about (a combo box's drop-down list, a dialog's controls), and their user
    // data is not ours to read: a window is a control only while its procedure is one of ours.
    if (!window)
        return nullptr;
    auto proc = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC));
    if (proc != OwnClassProc && proc != StockClassProc)
        return nullptr;
    return Attached(window);
}

TWinControl* TWinControl::Attached(HWND window)
{
    // A field read: the thunk runs for every message, and under Wine a window property is a round trip
    // to the wineserver.
    return reinterpret_cast<TWinControl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void TWinControl::CreateHandle(const WindowClass& windowClass, DWORD style, DWORD exStyle, const RECT& bounds,
                               HWND ownerWindow, const wchar_t* text)
{
    stock_ = windowClass.stock;
    if (!stock_)
        RegisterOwnClass(windowClass.name, windowClass.cursor, windowClass.background, windowClass.classStyle,
                         windowClass.icon, OwnClassProc);
    HWND parentWindow = parent_ ? parent_->Handle() : ownerWindow;
    designBounds_ = bounds;
    RECT place = bounds;
    if (parent_) {
        style |= WS_CHILD;
        place = ScaledRect(bounds, Dpi());
    }
    HWND window = CreateWindowExW(exStyle, windowClass.name, text, style, place.left, place.top,
                                  place.right - place.left, place.bottom - place.top, parentWindow, nullptr,
                                  GetModuleHandleW(nullptr), stock_ ? nullptr : this);
    if (!window)
        throw Exception(L"Error creating window");
    if (stock_)
        Attach(window);
}

void TWinControl::Attach(HWND window)
{
    handle_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    if (stock_) {
        // Subclassed through the window procedure itself: under Wine, comctl32's SetWindowSubclass
        // makes every message to a list box pass through one more procedure, which made adding 10,000
        // names twenty times slower.
        originalProc_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(StockClassProc)));
    }
}

// Errors of the program's handlers end in the two thunks: shown, and the program goes on.
LRESULT CALLBACK TWinControl::OwnClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    return AtErrorBoundary(LRESULT{0}, [&] {
        if (message == WM_NCCREATE) {
            auto* control = static_cast<TWinControl*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
            control->Attach(window);
        }
        TWinControl* control = Attached(window);
        return control ? control->Dispatch(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
    });
}

LRESULT CALLBACK TWinControl::StockClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    return AtErrorBoundary(LRESULT{0}, [&] {
        TWinControl* control = Attached(window);
        return control ? control->Dispatch(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
    });
}

LRESULT TWinControl::Dispatch(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_NCDESTROY)
        return WndProc(message, wParam, lParam);
    // The window's last message: the control lets go of it even when its handler fails.
    HWND window = handle_;
    LRESULT result = AtErrorBoundary(LRESULT{0}, [&] { return WndProc(message, wParam, lParam); });
    if (stock_)
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(originalProc_));
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    handle_ = nullptr;
    return result;
}

LRESULT TWinControl::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
    case WM_DRAWITEM:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT: {
        // Pass notifications to the control they are about.
        HWND child = nullptr;
        if (message == WM_COMMAND)
            child = reinterpret_cast<HWND>(lParam);
        else if (message == WM_DRAWITEM)
            child = reinterpret_cast<DRAWITEMSTRUCT*>(lParam)->hwndItem;
        else
            child = reinterpret_cast<HWND>(lParam);
        if (TWinControl* control = FromHandle(child); control && control != this)
            if (auto result = control->HandleNotification(message, wParam, lParam))
                return *result;
        break;
    }
    case WM_PAINT:
        if (!stock_) {
            ScopedPaint paint(handle_);
            Paint(paint.get());
            return 0;
        }
        break;
    case WM_PRINTCLIENT:
        if (!stock_) {
            Paint(reinterpret_cast<HDC>(wParam));
            return 0;
        }
        break;
    case WM_GETFONT:
        // A window of our own class keeps no font of its own; a standard control answers itself.
        if (!stock_)
            return reinterpret_cast<LRESULT>(fontSet_ ? font_.Handle() : nullptr);
        break;
    case WM_SETCURSOR:
        // While the program is busy its pointer shows over every control.
        if (HCURSOR busy = Screen().Cursor()) {
            ::SetCursor(busy);
            return TRUE;
        }
        break;
    default:
        break;
    }
    return DefaultHandler(message, wParam, lParam);
}

LRESULT TWinControl::DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam)
{
    return stock_ ? CallWindowProcW(originalProc_, handle_, message, wParam, lParam)
                  : DefWindowProcW(handle_, message, wParam, lParam);
}

std::optional<LRESULT> TWinControl::HandleNotification(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && Command(HIWORD(wParam)))
        return 0;
    if (message == WM_DRAWITEM && DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)))
        return TRUE;
    return std::nullopt;
}

bool TWinControl::Command(WORD)
{
    return false;
}

bool TWinControl::DrawItem(const DRAWITEMSTRUCT&)
{
    return false;
}

bool TWinControl::AnswerMnemonic(wchar_t)
{
    return false;
}

bool TWinControl::AnswerEnter()
{
    return false;
}

void TWinControl::Paint(HDC) {}

void TWinControl::SetBounds(int left, int top, int width, int height)
{
    SetWindowPos(handle_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT TWinControl::BoundsRect() const
{
    RECT bounds{};
    GetWindowRect(handle_, &bounds);
    if (HWND parentWindow = GetParent(handle_); parentWindow && (GetWindowLongW(handle_, GWL_STYLE) & WS_CHILD))
        MapWindowPoints(HWND_DESKTOP, parentWindow, reinterpret_cast<POINT*>(&bounds), 2);
    return bounds;
}

int TWinControl::Width() const
{
    RECT bounds = BoundsRect();
    return bounds.right - bounds.left;
}

int TWinControl::Height() const
{
    RECT bounds = BoundsRect();
    return bounds.bottom - bounds.top;
}

std::wstring TWinControl::Caption() const
{
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(handle_)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(handle_, text.data(), static_cast<int>(text.size()))));
    return text;
}

void TWinControl::SetCaption(const std::wstring& text)
{
    SetWindowTextW(handle_, text.c_str());
}

void TWinControl::SetFont(const FontDescription& description)
{
    designFont_ = description;
    FontDescription scaled = description;
    scaled.height = Scaled(description.height);
    font_.Assign(scaled);
    fontSet_ = true;
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Handle()), TRUE);
    FontChanged();
}

void TWinControl::FontChanged() {}

void TWinControl::ChangeScale()
{
    if (parent_) {
        RECT place = ScaledBounds();
        SetWindowPos(handle_, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (fontSet_)
        SetFont(designFont_);
    ScaleChanged();
}

void TWinControl::ScaleChanged() {}
