// A strip of equally sized pictures in one bitmap resource, drawn with the colour of the bitmap's
// bottom-left pixel left out (transparent). At 96 dpi the bitmap is drawn pixel for pixel; at another
// DPI each picture is drawn at its size there, smoothly scaled, its edges fading to transparent.
#pragma once

#include <windows.h>

#include "platform/Handles.h"

class TGlyph {
public:
    TGlyph() = default;
    // `count` pictures stand side by side in the bitmap named `resource`.
    TGlyph(const char* resource, int count);

    explicit operator bool() const { return static_cast<bool>(bitmap_); }
    // The size of one picture as drawn.
    int Width() const { return width_; }
    int Height() const { return height_; }
    int Count() const { return count_; }
    COLORREF TransparentColor() const { return transparent_; }

    // Makes the pictures drawn at their size for `dpi` (MulDiv(size, dpi, 96)); 96 draws the bitmap
    // itself again. Throws when the bitmap cannot be read or the scaled pictures cannot be made.
    void ScaleTo(int dpi);

    void Draw(HDC dc, int x, int y, int index = 0) const;

private:
    UniqueBitmap bitmap_;
    // The pictures scaled for dpi_, as a 32-bit DIB of premultiplied colours; none at 96 dpi.
    UniqueBitmap scaled_;
    int count_ = 0;
    int pictureWidth_ = 0;  // one picture in the bitmap
    int pictureHeight_ = 0;
    int width_ = 0;  // one picture as drawn
    int height_ = 0;
    int dpi_ = 96;  // the design's
    COLORREF transparent_ = 0;
};
