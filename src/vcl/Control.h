// The base of every control: one real window, of a standard class where one fits (subclassed) or of a
// class of ours (registered once). Every message reaches the virtual WndProc through one thunk, which
// is also the program's error boundary: no C++ exception crosses back into Windows.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "platform/Dpi.h"
#include "vcl/Component.h"
#include "vcl/Font.h"

class TWinControl : public TComponent {
public:
    TWinControl(TComponent* owner, TWinControl* parent);
    ~TWinControl() override;

    HWND Handle() const { return handle_; }
    TWinControl* Parent() const { return parent_; }
    // The control of `window`; nullptr for a window that is not one of the program's controls.
    static TWinControl* FromHandle(HWND window);

    void SetBounds(int left, int top, int width, int height);
    RECT BoundsRect() const;  // in the parent's client coordinates
    int Width() const;
    int Height() const;

    std::wstring Caption() const;
    virtual void SetCaption(const std::wstring& text);

    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }
    // The font as designed at 96 dpi; the control's own font is its height scaled to the control's DPI.
    void SetFont(const FontDescription& description);

    // The DPI the control is laid out at: its top-level window's. Its place, size and font are those
    // it was made with at 96 dpi, scaled.
    int Dpi() const { return parent_ ? parent_->Dpi() : dpi_; }
    int Scaled(int designLength) const { return ScaledLength(designLength, Dpi()); }
    // Lays the control out again at its window's DPI, after a change of it.
    void ChangeScale();

    // The hint shown when the pointer rests on the control; empty: none.
    std::wstring Hint;

    bool Focused() const { return GetFocus() == handle_; }
    void SetFocus() { ::SetFocus(handle_); }

    // Notifications the parent receives about this control (WM_COMMAND, WM_DRAWITEM, WM_CTLCOLOR...):
    // the parent passes them here, and they reach Command and DrawItem; nullopt lets the parent's
    // default handling run. WM_MEASUREITEM comes before a standard control is subclassed, so item
    // heights are set after creation.
    std::optional<LRESULT> HandleNotification(UINT message, WPARAM wParam, LPARAM lParam);

    // The keys the window's dialog handling offers the control: Alt with a letter its caption
    // underlines, and Enter while it has the focus. True when the control acted on the key.
    virtual bool AnswerMnemonic(wchar_t letter);
    virtual bool AnswerEnter();

protected:
    struct WindowClass {
        const wchar_t* name;
        bool stock;  // a class of the system, subclassed; else one of ours
        HCURSOR cursor = nullptr;
        HBRUSH background = nullptr;
        UINT classStyle = 0;
        HICON icon = nullptr;
    };
    // Creates the window; called once by each concrete control's constructor. A child's `bounds` are
    // those of the 96-dpi design, in its parent's client area; a top-level window's are its own.
    void CreateHandle(const WindowClass& windowClass, DWORD style, DWORD exStyle, const RECT& bounds,
                      HWND ownerWindow = nullptr, const wchar_t* text = L"");

    virtual LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam);
    // A WM_COMMAND notification code about this control (BN_CLICKED, LBN_SELCHANGE...); true when the
    // control acted on it.
    virtual bool Command(WORD code);
    // Draws an owner-drawn control, or one of its items; false when the control draws nothing itself.
    virtual bool DrawItem(const DRAWITEMSTRUCT& item);
    LRESULT DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam);
    virtual void FontChanged();
    // What a control scales beyond its place, size and font (item heights, pictures), at Dpi().
    virtual void ScaleChanged();
    // The control's 96-dpi place and size, scaled to its DPI.
    RECT ScaledBounds() const { return ScaledRect(designBounds_, Dpi()); }
    // A top-level window's DPI, which its controls take.
    void SetDpi(int dpi) { dpi_ = dpi; }
    // Draws a window of the program's own class: on WM_PAINT, and into the caller's DC on
    // WM_PRINTCLIENT (for whoever captures the window). Nothing by default.
    virtual void Paint(HDC dc);

private:
    static LRESULT CALLBACK OwnClassProc(HWND, UINT, WPARAM, LPARAM) noexcept;
    static LRESULT CALLBACK StockClassProc(HWND, UINT, WPARAM, LPARAM) noexcept;
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    void Attach(HWND window);
    // The control of a window known to be one of ours (its procedure is the thunk); nullptr before it is
    // attached.
    static TWinControl* Attached(HWND window);

    TWinControl* parent_;
    HWND handle_ = nullptr;
    bool stock_ = false;
    WNDPROC originalProc_ = nullptr;  // a standard control's own procedure
    bool fontSet_ = false;
    TFont font_;
    FontDescription designFont_;
    RECT designBounds_{};
    int dpi_ = kDesignDpi;
};
