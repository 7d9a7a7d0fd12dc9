// A font description and the GDI font made from it on demand.
#pragma once

#include <windows.h>

#include <string>

#include "platform/Handles.h"

struct FontDescription {
    std::wstring name;
    int height = -11;  // pixels, negative: character height without internal leading
    bool bold = false;
    BYTE charset = DEFAULT_CHARSET;
    COLORREF color = CLR_INVALID;  // CLR_INVALID: the system's window text colour
};

class TFont {
public:
    explicit TFont(FontDescription description = {}) : description_(std::move(description)) {}

    const FontDescription& Description() const { return description_; }
    void Assign(const FontDescription& description);
    void SetName(const std::wstring& name);
    void SetHeight(int height);
    void SetBold(bool bold);

    COLORREF Color() const;
    // The GDI font; it stays owned by this object and changes when the description changes.
    HFONT Handle() const;

private:
    FontDescription description_;
    mutable UniqueFont handle_;
};
