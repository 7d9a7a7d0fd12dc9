#include "vcl/Label.h"

#include <vector>

namespace {

// Text metrics of a label's font on its window.
class LabelMeasure {
public:
    LabelMeasure(HWND window, HFONT font) : dc_(window), selected_(dc_.get(), font)
    {
        TEXTMETRICA metrics{};
        GetTextMetricsA(dc_.get(), &metrics);
        lineHeight_ = metrics.tmHeight;
        overhang_ = metrics.tmOverhang;
    }

    // The width the text takes, with the overhang that a synthesised bold face draws past it.
    int Width(const std::string& text) const
    {
        SIZE extent{};
        GetTextExtentPoint32A(dc_.get(), text.c_str(), static_cast<int>(text.size()), &extent);
        return extent.cx + overhang_;
    }
    int LineHeight() const { return lineHeight_; }

private:
    ScopedWindowDc dc_;
    ScopedSelectObject selected_;
    int lineHeight_ = 0;
    int overhang_ = 0;
};

// Breaks the text into lines at spaces only, as many words on a line as fit in `width`; the spaces
// where a line breaks are not shown.
std::vector<std::string> WrapLines(const std::string& text, int width, const LabelMeasure& measure)
{
    std::vector<std::string> lines;
    std::string line;
    size_t position = 0;
    while (position < text.size()) {
        size_t spaces = text.find_first_not_of(' ', position);
        if (spaces == std::string::npos)
            break;
        size_t wordEnd = text.find(' ', spaces);
        if (wordEnd == std::string::npos)
            wordEnd = text.size();
        std::string candidate = line.empty() ? text.substr(spaces, wordEnd - spaces)
                                             : line + text.substr(position, wordEnd - position);
        if (!line.empty() && measure.Width(candidate) > width) {
            lines.push_back(line);
            line = text.substr(spaces, wordEnd - spaces);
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

TLabel::TLabel(TComponent* owner, TWinControl* parent, const Layout& layout, const FontSpec& font)
    : TWinControl(owner, parent), wordWrap_(layout.wordWrap), left_(layout.left), top_(layout.top),
      wrapWidth_(layout.width)
{
    // Drawn by the label itself, so that lines break only at spaces and an "&" in a file's name shows
    // as it is; the text stays the window's text for whoever reads it from outside.
    CreateHandle({"STATIC", true}, WS_VISIBLE | SS_OWNERDRAW, 0, {left_, top_, left_ + wrapWidth_, top_ + 13},
                 nullptr, layout.caption.c_str());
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
    LabelMeasure measure(Handle(), Font().Handle());
    if (wordWrap_) {
        auto lines = WrapLines(text, wrapWidth_, measure);
        SetBounds(left_, top_, wrapWidth_, measure.LineHeight() * static_cast<int>(lines.size()));
    } else {
        SetBounds(left_, top_, text.empty() ? 0 : measure.Width(text), measure.LineHeight());
    }
    InvalidateRect(Handle(), nullptr, TRUE);
}

std::optional<LRESULT> TLabel::HandleNotification(UINT message, WPARAM, LPARAM lParam)
{
    if (message != WM_DRAWITEM)
        return std::nullopt;
    const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    HDC dc = item.hDC;
    FillRect(dc, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));  // a system brush: borrowed
    std::string text = Caption();
    std::vector<std::string> lines;
    int lineHeight;
    {
        LabelMeasure measure(Handle(), Font().Handle());
        lines = wordWrap_ ? WrapLines(text, wrapWidth_, measure) : std::vector<std::string>{text};
        lineHeight = measure.LineHeight();
    }
    ScopedSelectObject font(dc, Font().Handle());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, Font().Color());
    int y = item.rcItem.top;
    for (const std::string& line : lines) {
        TextOutA(dc, item.rcItem.left, y, line.c_str(), static_cast<int>(line.size()));
        y += lineHeight;
    }
    return TRUE;
}
