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
        std::string caption;
        int clientWidth;
        int clientHeight;
        FontDescription font;
        int iconId;  // the window's own (small) icon resource
    };

    TForm(TComponent* owner, const Layout& layout);

    void Show();
    void Close();

    // Offers Alt with `letter` to the visible, enabled controls in turn; false when none acts on it.
    bool HandleMnemonic(char letter);

    // The creation event, run once all controls exist and before the window is shown.
    std::function<void(TComponent* sender)> OnCreate;

protected:
    // Derived forms call this at the end of their constructor, when their controls exist.
    void DoCreate();
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Centre();
    HWND FirstTabStop() const;

    UniqueIcon smallIcon_;
    HWND lastFocus_ = nullptr;  // borrowed: one of the controls
    bool shown_ = false;
};
