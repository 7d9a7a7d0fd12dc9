// A top-level window of fixed size that holds controls: created owned by the application's window,
// centred on the desktop when first shown, keyboard focus kept on its controls in tab order.
#pragma once

#include <functional>
#include <string>

#include "vcl/Control.h"

// A system command that would maximise or resize a window; refused by the fixed-size windows.
inline bool ResizesWindow(WPARAM command)
{
    return (command & 0xFFF0) == SC_MAXIMIZE || (command & 0xFFF0) == SC_SIZE;
}

class TForm : public TWinControl {
public:
    struct Layout {
        std::wstring caption;
        int clientWidth;
        int clientHeight;
        FontDescription font;
        int iconId;  // the window's own (small) icon resource
    };

    TForm(TComponent* owner, const Layout& layout);

    void Show();
    void Close();

    // Offers Alt with `letter` to the visible, enabled controls in turn; false when none acts on it.
    bool HandleMnemonic(wchar_t letter);
    // A key pressed in the window, offered before the focused control sees it; true when the window
    // took it as a shortcut of its own.
    virtual bool HandleShortcut(WPARAM) { return false; }

    // Lays the window and its controls out again at `dpi`, in `suggested` (a window rectangle on the
    // screen): what the window does when Windows moves it to a monitor of another scale.
    void ChangeDpi(int dpi, const RECT& suggested);

    // The creation event, run once all controls exist and before the window is shown.
    std::function<void(TComponent* sender)> OnCreate;

protected:
    // Derived forms call this at the end of their constructor, when their controls exist.
    void DoCreate();
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Centre();
    // Sizes the window so that its client area is the design's at the window's DPI.
    void FitClientArea();
    void ChangeScaleOfChildren(HWND parent);
    HWND FirstTabStop() const;

    int designClientWidth_;
    int designClientHeight_;
    UniqueIcon smallIcon_;
    HWND lastFocus_ = nullptr;  // borrowed: one of the controls
    bool shown_ = false;
};
