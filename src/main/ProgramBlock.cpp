#include "main/ProgramBlock.h"

#include <exception>
#include <optional>

#include "main/Unit1.h"
#include "platform/Errors.h"
#include "vcl/Application.h"

namespace {

const char kTitle[] = "Zefirolo";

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

}  // namespace

int RunProgram() noexcept
{
    std::optional<TApplication> application;
    try {
        application.emplace();
        application->Initialize();
        application->SetTitle(kTitle);
        application->CreateForm(Form1);
        application->Run();
        return 0;
    } catch (const std::exception& error) {
        ShowStartError(application, error);
    } catch (...) {
        ShowStartError(application, Exception(L"Unknown error"));
    }
    return 1;
}
