#include "vcl/Label.h"

TLabel::TLabel(TComponent* owner, TWinControl* parent, const Layout& layout, const FontSpec& font)
    : TWinControl(owner, parent), wordWrap_(layout.wordWrap), left_(layout.left), top_(layout.top),
      wrapWidth_(layout.width)
{
    // Names of files are shown as they are: an "&" in them is no accelerator.
    DWORD style = WS_VISIBLE | SS_NOPREFIX | (wordWrap_ ? SS_LEFT : SS_LEFTNOWORDWRAP);
    CreateHandle({"STATIC", true}, style, 0, {left_, top_, left_ + wrapWidth_, top_ + 13}, nullptr,
                 layout.caption.c_str());
    SetFont(font);
}

void TLabel::SetCaption(const std::string& text)
{
    TWinControl::SetCaption(text);
    AdjustBounds();
}

void TLabel::AdjustBounds()
{
    std::string text = Caption();
    ScopedWindowDc dc(Handle());
    ScopedSelectObject font(dc.get(), Font().Handle());
    RECT extent{0, 0, wordWrap_ ? wrapWidth_ : 0, 0};
    UINT format = DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS | (wordWrap_ ? DT_WORDBREAK : DT_SINGLELINE);
    // An empty text still takes the height of one line.
    DrawTextA(dc.get(), text.empty() ? " " : text.c_str(), -1, &extent, format);
    int width = wordWrap_ ? wrapWidth_ : (text.empty() ? 0 : extent.right);
    SetBounds(left_, top_, width, extent.bottom);
}

std::optional<LRESULT> TLabel::HandleNotification(UINT message, WPARAM wParam, LPARAM)
{
    if (message != WM_CTLCOLORSTATIC)
        return std::nullopt;
    HDC dc = reinterpret_cast<HDC>(wParam);
    SetTextColor(dc, Font().Color());
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));  // a system brush: borrowed
}
