#include "vcl/Label.h"

#include "vcl/TextInOwnLetters.h"

namespace {

int TextWidth(HDC dc, const std::wstring& text, int overhang)
{
    SIZE extent = TextExtentInOwnLetters(dc, text);  // measured as it is drawn
    return extent.cx + overhang;                     // a synthesised bold face draws its overhang past the advance
}

// Breaks the text into lines at spaces only, as many words on a line as fit in `width`; the spaces
// where a line breaks are not shown.
std::vector<std::wstring> WrapLines(HDC dc, const std::wstring& text, int width, int overhang)
{
    std::vector<std::wstring> lines;
    std::wstring line;
    size_t position = 0;
    while (position < text.size()) {
        size_t wordStart = text.find_first_not_of(L' ', position);
        if (wordStart == std::wstring::npos)
            break;
        size_t wordEnd = text.find(L' ', wordStart);
        if (wordEnd == std::wstring::npos)
            wordEnd = text.size();
        std::wstring word = text.substr(wordStart, wordEnd - wordStart);
        std::wstring candidate = line.empty() ? word : line + text.substr(position, wordEnd - position);
        if (!line.empty() && TextWidth(dc, candidate, overhang) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
        position = wordEnd;
    }
    if (!line.empty() || lines.empty())
        lines.push_back(line);
    return lines;
}

}  // namespace

TLabel::TLabel(TComponent* owner, TWinControl* parent, const Layout& layout, const FontDescription& font)
    : TWinControl(owner, parent), text_(layout.caption), wordWrap_(layout.wordWrap), left_(layout.left),
      top_(layout.top), wrapWidth_(layout.width), measureDc_(CreateCompatibleDC(nullptr))
{
    // Drawn by the label itself, so that lines break only at spaces and an "&" in a file's name shows
    // as it is; the text stays the window's text for whoever reads it from outside.
    CreateHandle({L"STATIC", true}, WS_VISIBLE | SS_OWNERDRAW, 0, {left_, top_, left_ + wrapWidth_, top_ + 13}, nullptr,
                 layout.caption.c_str());
    SetFont(font);
}

void TLabel::SetCaption(const std::wstring& text)
{
    if (text == text_)
        return;
    TWinControl::SetCaption(text);
    AdjustBounds();
}

LRESULT TLabel::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The text is only stored: the standard control would paint it at once, before the label has
    // taken its new size; the label repaints itself once that is done.
    if (message == WM_SETTEXT) {
        LRESULT stored = DefWindowProcW(Handle(), message, wParam, lParam);
        if (stored)
            text_ = lParam ? reinterpret_cast<const wchar_t*>(lParam) : L"";
        return stored;
    }
    return TWinControl::WndProc(message, wParam, lParam);
}

std::vector<std::wstring> TLabel::Lines(const std::wstring& text)
{
    if (!wordWrap_)
        return {text};
    ScopedSelectObject font(measureDc_.get(), Font().Handle());
    return WrapLines(measureDc_.get(), text, Scaled(wrapWidth_), overhang_);
}

void TLabel::AdjustBounds()
{
    // Selected only while measuring: a font still selected into a DC cannot be deleted, and a later
    // change of font deletes this one.
    ScopedSelectObject font(measureDc_.get(), Font().Handle());
    TEXTMETRICW metrics{};
    GetTextMetricsW(measureDc_.get(), &metrics);
    lineHeight_ = metrics.tmHeight;
    overhang_ = metrics.tmOverhang;

    const std::wstring& text = text_;
    int width = wordWrap_ ? Scaled(wrapWidth_) : (text.empty() ? 0 : TextWidth(measureDc_.get(), text, overhang_));
    int height = lineHeight_ * static_cast<int>(Lines(text).size());
    const int left = Scaled(left_);
    const int top = Scaled(top_);
    RECT old = BoundsRect();
    if (old.right - old.left != width || old.bottom - old.top != height) {
        // Resized without redrawing on the spot, then repainted once. A move is the dearest part of
        // showing a file's facts, under Wine above all.
        constexpr UINT kQuietMove = SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_NOACTIVATE | SWP_NOREDRAW | SWP_NOCOPYBITS |
                                    SWP_NOSENDCHANGING | SWP_DEFERERASE;
        SetWindowPos(Handle(), nullptr, left, top, width, height, kQuietMove);
        // The place the label leaves is repainted by the parent and whatever the label covered there;
        // a label that only grows leaves none. Repainting the parent and its children over both places
        // every time cost more than the move itself under Wine.
        RECT now{left, top, left + width, top + height};
        RECT covered{};
        UnionRect(&covered, &old, &now);
        if (!EqualRect(&covered, &now))
            RedrawWindow(GetParent(Handle()), &old, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
    InvalidateRect(Handle(), nullptr, FALSE);  // the drawing fills the whole label itself
}

bool TLabel::DrawItem(const DRAWITEMSTRUCT& item)
{
    HDC dc = item.hDC;
    FillRect(dc, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));  // a system brush: borrowed
    ScopedSelectObject font(dc, Font().Handle());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, Font().Color());
    int y = item.rcItem.top;
    for (const std::wstring& line : Lines(text_)) {
        TextOutInOwnLetters(dc, item.rcItem.left, y, line);
        y += lineHeight_;
    }
    return true;
}
