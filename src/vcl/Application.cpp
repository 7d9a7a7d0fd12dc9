#include "vcl/Application.h"

#include "platform/AnsiText.h"
#include "platform/Errors.h"
#include "resources/resource.h"
#include "vcl/Control.h"
#include "vcl/ErrorBoundary.h"
#include "vcl/Form.h"
#include "vcl/HintController.h"
#include "vcl/HintWindow.h"
#include "vcl/ModalWindow.h"

TApplication* Application = nullptr;

// The application's hidden window: a zero-sized popup with a caption. It stands for the program on
// the taskbar and owns the main window, so that minimising and message boxes act on the program as a
// whole.
class TApplicationWindow final : public TWinControl {
public:
    TApplicationWindow(TApplication& application, HICON icon) : TWinControl(nullptr, nullptr), application_(application)
    {
        int left = GetSystemMetrics(SM_CXSCREEN) / 2;
        int top = GetSystemMetrics(SM_CYSCREEN) / 2;
        CreateHandle({L"TApplication", false, nullptr, nullptr, 0, icon},
                     WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, {left, top, left, top});
    }

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (std::optional<LRESULT> result = application_.HandleMessage(message, wParam))
            return *result;
        return TWinControl::WndProc(message, wParam, lParam);
    }

private:
    TApplication& application_;
};

TApplication::TApplication(const HintTimersMaker& makeHintTimers)
{
    // The error boundary of every window reports to this application's display.
    previousReport_ = InstallBoundaryReport([this](const std::exception& error) { HandleException(error); });
    icon_ = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_MAINICON));
    window_ = std::make_unique<TApplicationWindow>(*this, icon_);
    Application = this;
    // Made before any form, so that it is the first of the application's components.
    hints_ = std::make_unique<HintController>(*this, *Create<THintWindow>(), makeHintTimers);
}

TApplication::~TApplication()
{
    // The hint machinery borrows the hint window; the forms and the hint window go before the window
    // that owns them.
    hints_.reset();
    DestroyComponents();
    mainForm_ = nullptr;
    window_.reset();
    com_.reset();  // last, once every window that may have used it is gone
    if (Application == this)
        Application = nullptr;
    InstallBoundaryReport(std::move(previousReport_));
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

HWND TApplication::Handle() const
{
    return window_ ? window_->Handle() : nullptr;  // null while the window is being made
}

void TApplication::SetTitle(const std::wstring& title)
{
    title_ = title;
    window_->SetCaption(title);
}

std::optional<LRESULT> TApplication::HandleMessage(UINT message, WPARAM wParam)
{
    HWND mainWindow = mainForm_ ? mainForm_->Handle() : nullptr;
    switch (message) {
    case WM_CLOSE:
        // Closing the taskbar entry closes the main window, which ends the program.
        if (mainForm_)
            mainForm_->Close();
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && mainWindow && IsWindowVisible(mainWindow) && IsWindowEnabled(mainWindow)) {
            // The taskbar entry hands activation on to the main window.
            SetActiveWindow(mainWindow);
            return 0;
        }
        break;
    case WM_ENABLE:
        // A box or dialog that the application owns gives it back as it ends: the program's other
        // windows come back with it, before the activation moves on.
        if (wParam)
            ModalWindowScope::OwnerEnabled(Handle());
        break;
    case WM_SYSCOMMAND:
        // The taskbar entry's menu has no size or maximise of its own: the main window has a fixed size.
        if (ResizesWindow(wParam))
            return 0;
        break;
    case WM_WINDOWPOSCHANGED:
        // Restored from the taskbar (a click on its button, its menu, or the system's own switching):
        // the main window comes back where it was, and takes the activation.
        if (minimised_ && !IsIconic(Handle())) {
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
    return std::nullopt;
}

void TApplication::Minimize()
{
    if (minimised_ || !mainForm_)
        return;
    // The main window hides and the taskbar entry shrinks to its button; restoring the entry brings
    // the main window back.
    minimised_ = true;
    ShowWindow(mainForm_->Handle(), SW_HIDE);
    ShowWindow(Handle(), SW_MINIMIZE);
}

void TApplication::Run()
{
    // The application's window is the program's taskbar entry: shown, though it has no size on screen.
    ShowWindow(Handle(), SW_SHOWNOACTIVATE);
    if (mainForm_)
        mainForm_->Show();
    MSG message;
    while (!terminated_) {
        BOOL got = GetMessageW(&message, nullptr, 0, 0);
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
        DispatchMessageW(&message);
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
    if (message.message == WM_SYSCHAR && mainForm_->HandleMnemonic(static_cast<wchar_t>(message.wParam)))
        return true;
    if (message.message == WM_KEYDOWN && mainForm_->HandleShortcut(message.wParam))
        return true;
    // Alt+F4 closes the window from any control, as the system menu's Close does: the drive
    // selector would otherwise keep the key (a drop-down list takes Alt with an arrow or F4).
    if (message.message == WM_SYSKEYDOWN && message.wParam == VK_F4 && (HIWORD(message.lParam) & KF_ALTDOWN)) {
        SendMessageW(form, WM_SYSCOMMAND, SC_CLOSE, 0);
        return true;
    }
    // Enter on a focused button presses it; elsewhere it presses nothing (there is no default button).
    if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN) {
        if (TWinControl* control = TWinControl::FromHandle(GetFocus());
            control && IsChild(form, control->Handle()) && control->AnswerEnter())
            return true;
    }
    // Tab and Shift+Tab between the controls, as in a dialog.
    return IsDialogMessageW(form, &message) != FALSE;
}

void TApplication::HandleException(const std::exception& error)
{
    if (dynamic_cast<const EAbort*>(&error))
        return;
    ShowException(error);
}

void TApplication::ShowException(const std::exception& error)
{
    ModalWindowScope modal(Handle());
    ShowErrorBox(Handle(), title_, error);
}

void ShowErrorBox(HWND owner, const std::wstring& title, const std::exception& error)
{
    // Through the wide form: a path in the message is shown in its own letters, whatever the code page.
    // The standard library's own errors carry plain ASCII texts.
    const auto* own = dynamic_cast<const Exception*>(&error);
    const std::wstring text = DisplayText(own ? own->Message() : WideFromAnsi(error.what()));
    MessageBoxW(owner, text.c_str(), title.c_str(), MB_OK | MB_ICONSTOP);
}
