#include "main/ProgramBlock.h"

#include <exception>
#include <optional>

#include "main/Unit1.h"
#include "platform/Errors.h"
#include "vcl/Application.h"

namespace {

const wchar_t kTitle[] = L"Zefirolo";

// The start's error display: the application's own where it was made, else a box of the same kind
// standing alone. What goes wrong while showing it is dropped, since there is no one left to tell.
void ShowStartError(std::optional<TApplication>& application, const std::exception& error) noexcept
{
    try {
        if (application)
            application->HandleException(error);
        else
            ShowErrorBox(nullptr, kTitle, error);
    } catch (...) {
    }
}

// Form1 borrows the window the application owns: it is cleared before the application goes.
struct MainWindowForgotten {
    ~MainWindowForgotten() { Form1 = nullptr; }
};

}  // namespace

void MakeMainWindow(TApplication& application)
{
    application.CreateForm(Form1);
}

int RunProgram(WindowMaker makeWindows) noexcept
{
    std::optional<TApplication> application;
    const MainWindowForgotten forgotten;
    try {
        application.emplace();
        application->Initialize();
        application->SetTitle(kTitle);
        makeWindows(*application);
        application->Run();
        return 0;
    } catch (const std::exception& error) {
        ShowStartError(application, error);
    } catch (...) {
        ShowStartError(application, Exception(L"Unknown error"));
    }
    return 1;
}
