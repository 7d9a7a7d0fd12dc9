#include "vcl/Application.h"

#include "platform/Errors.h"
#include "resources/resource.h"
#include "vcl/BitBtn.h"
#include "vcl/ErrorBoundary.h"
#include "vcl/Form.h"
#include "vcl/HintController.h"
#include "vcl/HintWindow.h"
#include "vcl/ModalWindow.h"

TApplication* Application = nullptr;

namespace {
const char* const kApplicationClass = "TApplication";
}

TApplication::TApplication()
{
    HINSTANCE instance = GetModuleHandleA(nullptr);
    icon_ = LoadIconA(instance, MAKEINTRESOURCEA(IDI_MAINICON));
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    if (!GetClassInfoExA(instance, kApplicationClass, &windowClass)) {
        windowClass = WNDCLASSEXA{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = WindowProc;
        windowClass.hInstance = instance;
        windowClass.hIcon = icon_;
        windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        windowClass.lpszClassName = kApplicationClass;
        RegisterClassExA(&windowClass);
    }
    // A zero-sized popup with a caption: it stands for the program on the taskbar and owns the main
    // window, so that minimising and message boxes act on the program as a whole.
    handle_ = CreateWindowExA(0, kApplicationClass, "", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                              GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr,
                              nullptr, instance, nullptr);
    SetWindowLongPtrA(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    Application = this;
    // Made before any form, so that it is the first of the application's components.
    hints_ = std::make_unique<HintController>(*this, *Create<THintWindow>());
}

TApplication::~TApplication()
{
    // The hint machinery borrows the hint window; the forms and the hint window go before the window
    // that owns them.
    hints_.reset();
    DestroyComponents();
    mainForm_ = nullptr;
    DestroyWindow(handle_);
    com_.reset();  // last, once every window that may have used it is gone
    if (Application == this)
        Application = nullptr;
}

void TApplication::Initialize()
{
    // For the whole process, as the platform advises at start: a drive without a medium (an empty
    // card reader, a disc taken out) then fails its calls instead of stopping the program behind
    // the system's "no disk" box, wherever it is touched: the volume query, entering its root, the
    // enumeration, the shell's query of a file there.
    SetErrorMode(SEM_FAILCRITICALERRORS);
    if (!com_)
        com_ = std::make_unique<ComApartment>();
}

void TApplication::SetTitle(const std::string& title)
{
    title_ = title;
    SetWindowTextA(handle_, title.c_str());
}

LRESULT CALLBACK TApplication::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    auto* application = reinterpret_cast<TApplication*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (!application)
        return DefWindowProcA(window, message, wParam, lParam);
    return AtErrorBoundary(LRESULT{0}, [&] { return application->HandleMessage(message, wParam, lParam); });
}

LRESULT TApplication::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND mainWindow = mainForm_ ? mainForm_->Handle() : nullptr;
    switch (message) {
    case WM_CLOSE:
        // Closing the taskbar entry closes the main window, which ends the program.
        if (mainForm_)
            mainForm_->Close();
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && mainWindow && IsWindowVisible(mainWindow) &&
            IsWindowEnabled(mainWindow)) {
            // The taskbar entry hands activation on to the main window.
            SetActiveWindow(mainWindow);
            return 0;
        }
        break;
    case WM_ENABLE:
        // A box or dialog that the application owns gives it back as it ends: the program's other
        // windows come back with it, before the activation moves on.
        if (wParam)
            ModalWindowScope::OwnerEnabled(handle_);
        break;
    case WM_SYSCOMMAND:
        // The taskbar entry's menu has no size or maximise of its own: the main window has a fixed size.
        if (ResizesWindow(wParam))
            return 0;
        break;
    case WM_WINDOWPOSCHANGED:
        // Restored from the taskbar (a click on its button, its menu, or the system's own switching):
        // the main window comes back where it was, and takes the activation.
        if (minimised_ && !IsIconic(handle_)) {
            minimised_ = false;
            if (mainWindow) {
                ShowWindow(mainWindow, SW_SHOW);
                SetForegroundWindow(mainWindow);
            }
        }
        break;
    default:
        break;
    }
    return DefWindowProcA(handle_, message, wParam, lParam);
}

void TApplication::Minimize()
{
    if (minimised_ || !mainForm_)
        return;
    // The main window hides and the taskbar entry shrinks to its button; restoring the entry brings
    // the main window back.
    minimised_ = true;
    ShowWindow(mainForm_->Handle(), SW_HIDE);
    ShowWindow(handle_, SW_MINIMIZE);
}

void TApplication::Run()
{
    // The application's window is the program's taskbar entry: shown, though it has no size on screen.
    ShowWindow(handle_, SW_SHOWNOACTIVATE);
    if (mainForm_)
        mainForm_->Show();
    MSG message;
    while (!terminated_) {
        BOOL got = GetMessageA(&message, nullptr, 0, 0);
        if (got == 0 || got == -1) {
            terminated_ = true;
            break;
        }
        ProcessMessage(message);
    }
}

void TApplication::Terminate()
{
    PostQuitMessage(0);
}

bool TApplication::ProcessMessage(MSG& message)
{
    if (message.message == WM_QUIT) {
        terminated_ = true;
        return true;
    }
    // The loop's own work (hints, dialog keys) runs inside the error boundary as the window
    // procedures do; the dispatch itself reaches them through theirs.
    bool handled = AtErrorBoundary(false, [&] {
        hints_->Observe(message);
        return HandleDialogKeys(message);
    });
    if (!handled) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return true;
}

bool TApplication::HandleDialogKeys(MSG& message)
{
    if (!mainForm_ || !mainForm_->Handle())
        return false;
    HWND form = mainForm_->Handle();
    if (message.hwnd != form && !IsChild(form, message.hwnd))
        return false;
    // Alt with an underlined letter presses the control that shows it.
    if (message.message == WM_SYSCHAR && mainForm_->HandleMnemonic(static_cast<char>(message.wParam)))
        return true;
    // Alt+F4 closes the window from any control, as the system menu's Close does: the drive
    // selector would otherwise keep the key (a drop-down list takes Alt with an arrow or F4).
    if (message.message == WM_SYSKEYDOWN && message.wParam == VK_F4 && (HIWORD(message.lParam) & KF_ALTDOWN)) {
        SendMessageA(form, WM_SYSCOMMAND, SC_CLOSE, 0);
        return true;
    }
    // Enter on a focused button presses it; elsewhere it presses nothing (there is no default button).
    if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN) {
        if (auto* button = dynamic_cast<TBitBtn*>(TWinControl::FromHandle(GetFocus()));
            button && IsChild(form, button->Handle())) {
            button->Press();
            return true;
        }
    }
    // Tab and Shift+Tab between the controls, as in a dialog.
    return IsDialogMessageA(form, &message) != FALSE;
}

void TApplication::HandleException(const std::exception& error)
{
    if (dynamic_cast<const EAbort*>(&error))
        return;
    ShowException(error);
}

void TApplication::ShowException(const std::exception& error)
{
    std::string text = DisplayText(error.what());
    ModalWindowScope modal(handle_);
    MessageBoxA(handle_, text.c_str(), title_.c_str(), MB_OK | MB_ICONSTOP);
}
