// PNG files made by the platform's own image codec (the Windows Imaging Component, there from
// Windows Vista on and in every Windows 7).
#pragma once

#include <cstdint>
#include <vector>

#include "icon/BgraImage.h"

// The bytes of a PNG file of the image, with its alpha. The calling thread must belong to a COM
// apartment (platform/ComApartment.h). Raises EInvalidGraphic when the image is empty or the codec
// cannot be had or fails.
std::vector<std::uint8_t> EncodePng(const BgraImage& image);
