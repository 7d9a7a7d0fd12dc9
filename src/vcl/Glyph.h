// A strip of equally sized pictures in one bitmap resource, drawn with the colour of the bitmap's
// bottom-left pixel left out (transparent).
#pragma once

#include <windows.h>

#include "platform/Handles.h"

class TGlyph {
public:
    TGlyph() = default;
    // `count` pictures stand side by side in the bitmap named `resource`.
    TGlyph(const char* resource, int count);

    explicit operator bool() const { return static_cast<bool>(bitmap_); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int Count() const { return count_; }
    COLORREF TransparentColor() const { return transparent_; }

    void Draw(HDC dc, int x, int y, int index = 0) const;

private:
    UniqueBitmap bitmap_;
    int count_ = 0;
    int width_ = 0;
    int height_ = 0;
    COLORREF transparent_ = 0;
};
