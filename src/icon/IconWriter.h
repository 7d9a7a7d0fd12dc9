// The icon file writer: turns an icon handle into the bytes of a one-image, 16-colour ICO file.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

// The complete bytes of an ICO file holding the icon's colour image reduced to the 16 standard colours
// and its 1-bit mask. The icon is only read; the caller keeps it. Raises
// EInvalidGraphic("Bitmap image is not valid") when the handle is not a valid icon or the icon has no
// colour image (a monochrome icon).
std::vector<std::uint8_t> WriteIconFile(HICON icon);
