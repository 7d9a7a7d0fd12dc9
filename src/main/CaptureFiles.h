// What the capture is saved as, in each file type the Save As dialog offers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/IconLocation.h"

class TIcon;

// The dialog's file types, numbered as its filter lists them (from 1).
enum class CaptureFileType {
    SixteenColourIcon = 1,  // "Icons": one image of 16 colours, the bytes of the capture as it is kept
    FullColourIcon = 2,     // "Icons, full colour, every size"
    Png = 3,                // "PNG image": the largest image
};

// The type of the dialog's filter index; the first type for any index the dialog does not list.
CaptureFileType CaptureFileTypeOf(int filterIndex);

// The complete bytes of the file the capture `shown` is saved as. `sourcePath` is the wide path of the
// file it was captured from, empty for the placeholder: the full-colour types hold that file's icon at
// each size the shell gives it at (16, 32, 48 and 256 pixels), and at the size of the image shown where
// the shell gives none at that size; the placeholder is written as its own one image. The calling
// thread must belong to a COM apartment. Raises EInvalidGraphic for an empty capture, or an image that
// cannot be read or encoded. An icon chosen at `chosen` among a file's icons is saved from there, at
// each of those sizes the file gives it at.
std::vector<std::uint8_t> CaptureFileBytes(TIcon& shown, const std::wstring& sourcePath, CaptureFileType type,
                                           const std::optional<IconLocation>& chosen = std::nullopt);
