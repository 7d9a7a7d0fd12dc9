#include "vcl/Font.h"

void TFont::Assign(const FontSpec& spec)
{
    spec_ = spec;
    handle_.reset();
}

void TFont::SetName(const std::string& name)
{
    spec_.name = name;
    handle_.reset();
}

void TFont::SetHeight(int height)
{
    spec_.height = height;
    handle_.reset();
}

void TFont::SetBold(bool bold)
{
    spec_.bold = bold;
    handle_.reset();
}

COLORREF TFont::Color() const
{
    return spec_.color == CLR_INVALID ? GetSysColor(COLOR_WINDOWTEXT) : spec_.color;
}

HFONT TFont::Handle() const
{
    if (!handle_) {
        LOGFONTA description{};
        description.lfHeight = spec_.height;
        description.lfWeight = spec_.bold ? FW_BOLD : FW_NORMAL;
        description.lfCharSet = spec_.charset;
        description.lfOutPrecision = OUT_DEFAULT_PRECIS;
        description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
        description.lfQuality = DEFAULT_QUALITY;
        description.lfPitchAndFamily = DEFAULT_PITCH;
        lstrcpynA(description.lfFaceName, spec_.name.c_str(), LF_FACESIZE);
        handle_.reset(CreateFontIndirectA(&description));
    }
    return handle_.get();
}
