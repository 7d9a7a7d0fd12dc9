// A font description and the GDI font made from it on demand.
#pragma once

#include <windows.h>

#include <string>

#include "platform/Handles.h"

struct FontSpec {
    std::string name;
    int height = -11;  // pixels, negative: character height without internal leading
    bool bold = false;
    BYTE charset = DEFAULT_CHARSET;
    COLORREF color = CLR_INVALID;  // CLR_INVALID: the system's window text colour
};

class TFont {
public:
    explicit TFont(FontSpec spec = {}) : spec_(std::move(spec)) {}

    const FontSpec& Spec() const { return spec_; }
    void Assign(const FontSpec& spec);
    void SetName(const std::string& name);
    void SetHeight(int height);
    void SetBold(bool bold);

    COLORREF Color() const;
    // The GDI font; it stays owned by this object and changes when the description changes.
    HFONT Handle() const;

private:
    FontSpec spec_;
    mutable UniqueFont handle_;
};
