// The writers of the full-colour file types: an icon file of every size the caller gives, in 32-bit
// colour, and a PNG file of one icon.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <vector>

// The complete bytes of an ICO file holding each icon's image in 32-bit colour with its alpha and an
// AND mask, in the order given: the file's icon at each of kFullColourIconSizes (icon/FullColourIco.h),
// or an icon's one image. A 256 x 256 image is stored as PNG. The icons are only read; the caller keeps
// them. The calling thread must belong to a COM apartment. Raises EInvalidGraphic for no icons, a
// handle that is no usable colour icon, an image larger than 256 pixels, or a failed PNG encoding.
std::vector<std::uint8_t> WriteFullColourIconFile(std::span<const HICON> icons);

// The complete bytes of a PNG file of the icon's image with its alpha. Raises EInvalidGraphic as above.
std::vector<std::uint8_t> WritePngFile(HICON icon);
