// The application object: its hidden window (the taskbar entry, owner of the main window and of every
// message box), the main window, the message loop, the default error display and the hint machinery.
#pragma once

#include <windows.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/ComApartment.h"
#include "vcl/Component.h"
#include "vcl/ErrorBoundary.h"
#include "vcl/HintTimers.h"

class HintController;
class TApplicationWindow;
class TForm;
class THintWindow;
struct THintInfo;

class TApplication : public TComponent {
public:
    // The hint machinery's timers are made by `makeHintTimers`.
    explicit TApplication(const HintTimersMaker& makeHintTimers = MakeWindowHintTimers);
    ~TApplication() override;

    // Settles what the whole process needs before any window: no system box for a drive without a
    // medium, and a COM apartment for the shell.
    void Initialize();
    const std::wstring& Title() const { return title_; }
    void SetTitle(const std::wstring& title);
    HWND Handle() const;

    // Makes a form owned by the application, with `arguments` after its owner; the first one made is
    // the main window.
    template <class T, class... Arguments>
    void CreateForm(T*& reference, Arguments&&... arguments)
    {
        reference = Create<T>(std::forward<Arguments>(arguments)...);
        if (!mainForm_)
            mainForm_ = reference;
    }
    TForm* MainForm() const { return mainForm_; }

    // Runs the message loop until the main window closes.
    void Run();
    // Asks the message loop to end.
    void Terminate();
    // Hides the main window and leaves the program as its taskbar button; restoring that brings it back.
    void Minimize();
    bool Terminated() const { return terminated_; }
    // Handles one message the way the loop does; false when there was none.
    bool ProcessMessage(MSG& message);

    // The default error display: nothing for a silent abort, else a message box with the error text.
    void HandleException(const std::exception& error);
    void ShowException(const std::exception& error);

    HICON Icon() const { return icon_; }

    // Hint settings, in milliseconds: the pause before a first hint, before the next one while hints
    // are on, and how long one stays.
    int HintPause = 500;
    int HintShortPause = 0;
    int HintHidePause = 2500;
    // Called before every hint is shown; may change its text, whether it shows and its record.
    std::function<void(std::wstring& hintText, bool& canShow, THintInfo& hintInfo)> OnShowHint;
    // When hints show and hide; it sees every message of the loop.
    HintController& Hints() { return *hints_; }

private:
    friend class TApplicationWindow;
    // What the application's window does with a message of its own; nullopt leaves it to the default.
    std::optional<LRESULT> HandleMessage(UINT message, WPARAM wParam);
    bool HandleDialogKeys(MSG& message);

    std::wstring title_;
    HICON icon_ = nullptr;       // borrowed: a shared resource icon, never destroyed
    TForm* mainForm_ = nullptr;  // borrowed: owned among the components
    std::unique_ptr<TApplicationWindow> window_;
    std::unique_ptr<HintController> hints_;
    std::unique_ptr<ComApartment> com_;  // from Initialize to the end of the application's life
    bool terminated_ = false;
    bool minimised_ = false;
    BoundaryReport previousReport_;  // put back at the application's end
};

// The program's one application object; borrowed by the controls, owned by whoever made it.
extern TApplication* Application;

// The error display's message box, owned by `owner` (nullptr: none) and titled `title`: the error's
// text in its own letters, a stop sign and OK.
void ShowErrorBox(HWND owner, const std::wstring& title, const std::exception& error);
