// Text drawn in its own letters: in the font selected in the DC when that font has a glyph for every
// letter of the text, exactly as the plain call draws it; otherwise whole in a font of the same height,
// weight and style that has them all: one made for an earlier text, else the system's message font,
// else the first installed face that has them. A text no face has every letter of is drawn in the face
// that lacks the fewest, the selected one on a tie. The common case costs one GetGlyphIndicesW a text.
#pragma once

#include <windows.h>

#include <string>

// As DrawTextW(dc, text, &rect, format).
int DrawTextInOwnLetters(HDC dc, const std::wstring& text, RECT& rect, UINT format);
// As TextOutW(dc, x, y, text).
void TextOutInOwnLetters(HDC dc, int x, int y, const std::wstring& text);
// The extent of the text as the two calls above draw it: measured in the font it is drawn in.
SIZE TextExtentInOwnLetters(HDC dc, const std::wstring& text);
