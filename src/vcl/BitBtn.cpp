#include "vcl/BitBtn.h"

TBitBtn::TBitBtn(TComponent* owner, TWinControl* parent, const Layout& layout, const FontDescription& font)
    : TWinControl(owner, parent), glyph_(layout.glyphResource, layout.glyphCount)
{
    CreateHandle({L"BUTTON", true}, WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_OWNERDRAW, 0, layout.bounds, nullptr,
                 layout.caption.c_str());
    SetFont(font);
    glyph_.ScaleTo(Dpi());
}

void TBitBtn::ScaleChanged()
{
    glyph_.ScaleTo(Dpi());
}

namespace {

wchar_t UpperCase(wchar_t letter)
{
    // CharUpperW takes a single character in the low word of its argument.
    return static_cast<wchar_t>(reinterpret_cast<UINT_PTR>(CharUpperW(reinterpret_cast<LPWSTR>(UINT_PTR{letter}))));
}

}  // namespace

bool TBitBtn::HasMnemonic(wchar_t letter) const
{
    std::wstring text = Caption();
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != L'&')
            continue;
        if (text[i + 1] == L'&') {  // "&&" shows one "&"
            ++i;
            continue;
        }
        return UpperCase(text[i + 1]) == UpperCase(letter);
    }
    return false;
}

bool TBitBtn::AnswerMnemonic(wchar_t letter)
{
    if (!HasMnemonic(letter))
        return false;
    Press();
    return true;
}

bool TBitBtn::AnswerEnter()
{
    Press();
    return true;
}

void TBitBtn::Press()
{
    HWND button = Handle();
    SendMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
}

void TBitBtn::Click()
{
    if (OnClick)
        OnClick(this);
}

bool TBitBtn::Command(WORD code)
{
    if (code != BN_CLICKED)
        return false;
    Click();
    return true;
}

bool TBitBtn::DrawItem(const DRAWITEMSTRUCT& item)
{
    HDC dc = item.hDC;
    RECT rect = item.rcItem;
    bool pressed = item.itemState & ODS_SELECTED;
    bool disabled = item.itemState & ODS_DISABLED;
    DrawFrameControl(dc, &rect, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));

    std::wstring text = Caption();
    ScopedSelectObject font(dc, Font().Handle());
    RECT textExtent{0, 0, 0, 0};
    DrawTextW(dc, text.c_str(), -1, &textExtent, DT_CALCRECT | DT_SINGLELINE);
    int textWidth = textExtent.right;
    int textHeight = textExtent.bottom;
    const int spacing = Scaled(kSpacing);
    int contentWidth = glyph_.Width() + (glyph_.Width() && textWidth ? spacing : 0) + textWidth;
    int offset = pressed ? 1 : 0;
    int x = rect.left + (rect.right - rect.left - contentWidth) / 2 + offset;
    int height = rect.bottom - rect.top;

    int glyphIndex = disabled && glyph_.Count() > 1 ? 1 : 0;
    glyph_.Draw(dc, x, rect.top + (height - glyph_.Height()) / 2 + offset, glyphIndex);

    RECT textRect{x + glyph_.Width() + spacing, rect.top + (height - textHeight) / 2 + offset, 0, 0};
    textRect.right = textRect.left + textWidth;
    textRect.bottom = textRect.top + textHeight;
    SetBkMode(dc, TRANSPARENT);
    if (disabled) {
        SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
        RECT shadow = textRect;
        OffsetRect(&shadow, 1, 1);
        DrawTextW(dc, text.c_str(), -1, &shadow, DT_SINGLELINE);
        SetTextColor(dc, GetSysColor(COLOR_BTNSHADOW));
    } else {
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    }
    DrawTextW(dc, text.c_str(), -1, &textRect, DT_SINGLELINE);

    if (item.itemState & ODS_FOCUS) {
        RECT focus = item.rcItem;
        InflateRect(&focus, -Scaled(4), -Scaled(4));
        DrawFocusRect(dc, &focus);
    }
    return true;
}
