// A text label: a STATIC window that sizes itself to its text (one line, or wrapped within its width).
#pragma once

#include <string>
#include <vector>

#include "platform/Handles.h"
#include "vcl/Control.h"

class TLabel : public TWinControl {
public:
    struct Layout {
        int left;
        int top;
        int width;  // kept only when the text wraps; otherwise the text decides
        std::wstring caption;
        bool wordWrap = false;
    };
    TLabel(TComponent* owner, TWinControl* parent, const Layout& layout, const FontDescription& font);

    void SetCaption(const std::wstring& text) override;

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool DrawItem(const DRAWITEMSTRUCT& item) override;

private:
    void AdjustBounds();
    void FontChanged() override { AdjustBounds(); }
    // The lines the text is drawn in, measured in the label's font.
    std::vector<std::wstring> Lines(const std::wstring& text);

    std::wstring text_;  // the window's text, kept here too: it is read for every measure and paint
    bool wordWrap_;
    int left_;  // the place and wrapping width of the 96-dpi design
    int top_;
    int wrapWidth_;
    int lineHeight_ = 0;
    int overhang_ = 0;
    UniqueMemoryDc measureDc_;  // for measuring without a window DC; the label's font is selected while measuring
};
