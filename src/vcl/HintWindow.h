// The hint window and the record the application fills for each hint it shows.
#pragma once

#include <windows.h>

#include <string>

#include "vcl/Control.h"

class THintWindow;

// One showing of a hint, as the application's show-hint event sees it.
struct THintInfo {
    TWinControl* HintControl = nullptr;  // borrowed
    const char* HintWindowClass = "THintWindow";
    POINT HintPos{};
    int HintMaxWidth = 0;
    COLORREF HintColor = 0;
    RECT CursorRect{};
    POINT CursorPos{};
    int ReshowTimeout = 0;
    int HideTimeout = 0;
    std::string HintStr;
    void* HintData = nullptr;
};

// The hint window: a topmost popup that never takes the focus and lets clicks through; its text is
// its window text, drawn in the font of its canvas.
class THintWindow : public TWinControl {
public:
    explicit THintWindow(TComponent* owner);

    // The font the next showing is measured and drawn with.
    TFont& CanvasFont() { return canvasFont_; }
    COLORREF Color = 0;

    // The rectangle, in screen coordinates, that `text` needs at `maxWidth` when shown at (0, 0).
    RECT CalcHintRect(int maxWidth, const std::string& text);
    void ActivateHint(RECT rect, const std::string& text);
    void ReleaseHandle();  // hides the hint
    bool Showing() const { return IsWindowVisible(Handle()) != FALSE; }

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint(HDC dc);
    TFont canvasFont_;
};
