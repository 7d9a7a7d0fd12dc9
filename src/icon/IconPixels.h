// The 32-bit pixels of an icon handle's image, read with GetIconInfo and GetDIBits.
#pragma once

#include <windows.h>

#include "icon/BgraImage.h"

// The icon's colour image with its alpha (straight, as icons hold it); an icon drawn without alpha has
// the opacity of its mask (icon/BgraImage.h). The icon is only read; the caller keeps it. Raises
// EInvalidGraphic("Bitmap image is not valid") when the handle is not a valid icon, the icon has no
// colour image (a monochrome icon), or its bitmaps cannot be read.
BgraImage ReadIconPixels(HICON icon);
