// Small rules of a hint's text and place.
#pragma once

#include <windows.h>

#include <string>

// The part of a control's hint that the hint window shows: the text before the first "|".
std::wstring ShortHint(const std::wstring& hint);

// How far below the hot spot the visible image of `cursor` ends, in pixels: a hint placed that far
// below the pointer stands just under the pointer's image.
int PointerImageDepth(HCURSOR cursor);
