#include "vcl/Font.h"

void TFont::Assign(const FontDescription& description)
{
    description_ = description;
    handle_.reset();
}

void TFont::SetName(const std::wstring& name)
{
    description_.name = name;
    handle_.reset();
}

void TFont::SetHeight(int height)
{
    description_.height = height;
    handle_.reset();
}

void TFont::SetBold(bool bold)
{
    description_.bold = bold;
    handle_.reset();
}

COLORREF TFont::Color() const
{
    return description_.color == CLR_INVALID ? GetSysColor(COLOR_WINDOWTEXT) : description_.color;
}

HFONT TFont::Handle() const
{
    if (!handle_) {
        LOGFONTW description{};
        description.lfHeight = description_.height;
        description.lfWeight = description_.bold ? FW_BOLD : FW_NORMAL;
        description.lfCharSet = description_.charset;
        description.lfOutPrecision = OUT_DEFAULT_PRECIS;
        description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
        description.lfQuality = DEFAULT_QUALITY;
        description.lfPitchAndFamily = DEFAULT_PITCH;
        lstrcpynW(description.lfFaceName, description_.name.c_str(), LF_FACESIZE);
        handle_.reset(CreateFontIndirectW(&description));
    }
    return handle_.get();
}
