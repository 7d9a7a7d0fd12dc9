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

// Where the capture came from: the file it was captured from (its wide path; empty for the placeholder),
// and the icon of that file to save, where one was chosen; where none was, the file's own icon, where
// the shell says it is stored.
struct CaptureSource {
    std::wstring path;
    std::optional<IconLocation> icon;
};

// The complete bytes of the file the capture `shown` is saved as. The full-colour types hold the icon
// stored where the source's icon is: the icon file of its images, each as stored, in their order; or a
// PNG file of its largest image, the image itself where it is stored as PNG. Where nothing is stored
// (the shell names no file, or the file holds no such icon), they hold the file's icon (or the icon
// chosen, from where it was chosen) at each size the shell really gives it at (16, 32, 48 and 256
// pixels), and the image shown only at its own size where the shell gives none of that size; the
// placeholder is written as its own one image. The calling
// thread must belong to a COM apartment. Raises EInvalidGraphic for an empty capture, or an image that
// cannot be read or encoded.
std::vector<std::uint8_t> CaptureFileBytes(TIcon& shown, const CaptureSource& source, CaptureFileType type);
