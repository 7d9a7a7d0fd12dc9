// The hint window and the record the application fills for each hint it shows.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <utility>

#include "vcl/Control.h"

// One showing of a hint, as the application's show-hint event sees it.
struct THintInfo {
    TWinControl* HintControl = nullptr;  // borrowed
    const wchar_t* HintWindowClass = L"THintWindow";
    POINT HintPos{};       // screen coordinates of the window's top-left corner
    int HintMaxWidth = 0;  // the text wraps at this width
    COLORREF HintColor = 0;
    RECT CursorRect{};  // in the control's client coordinates
    POINT CursorPos{};  // in the control's client coordinates
    int ReshowTimeout = 0;
    int HideTimeout = 0;  // milliseconds; 0: stays until cancelled
    std::wstring HintStr;
    void* HintData = nullptr;
};

// The input flags (press, release) that repeat the button of `down`, a button-down message. Input
// names the physical buttons: with the buttons `swapped` (a left-handed user), the primary button,
// which the system reports as the left, is the physical right one.
std::pair<DWORD, DWORD> PhysicalButtonFlags(UINT down, bool swapped);

// The hint window: a topmost popup of its own class that never takes the focus and passes clicks on
// to what lies below; its text is its window text, drawn in the font of its canvas.
class THintWindow : public TWinControl {
public:
    static constexpr int kTextMargin = 2;  // text inset from the top-left corner
    static constexpr int kExtraSize = 6;   // window larger than the text, in each direction

    explicit THintWindow(TComponent* owner);

    // The font the next showing is measured and drawn with.
    TFont& CanvasFont() { return canvasFont_; }
    COLORREF Color = 0;

    // The window rectangle that `text` needs when wrapped at `maxWidth`, placed at (0, 0).
    RECT CalcHintRect(int maxWidth, const std::wstring& text);
    // Shows `text` at `rect` (screen coordinates), moved as little as needed to lie inside the desktop.
    void ActivateHint(RECT rect, const std::wstring& text);
    void HideHint();
    bool Showing() const { return IsWindowVisible(Handle()) != FALSE; }

    // Told of each WM_TIMER the window receives; the hint timers live on this window.
    std::function<void(UINT_PTR id)> OnTimer;

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC dc) override;

private:
    void HoldPress(UINT down, WPARAM wParam);
    void RepeatHeldClick(UINT up);
    TFont canvasFont_;
    UINT heldPress_ = 0;  // the button-down message of a press on the hint awaiting its release; 0: none
    DWORD heldXButton_ = 0;
};
