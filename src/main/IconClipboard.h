// The icon shown, onto the clipboard: in the formats that readers with and without alpha take.
#pragma once

#include <windows.h>

#include <vector>

#include "icon/BgraImage.h"
#include "main/CaptureFiles.h"
#include "platform/ClipboardWriting.h"

class TIcon;

// The image the copy takes of the icon shown, with its alpha: the largest image stored where the
// source's icon is (the 256-pixel one where the file stores one), else the image shown at its own
// size. Raises EInvalidGraphic for an empty image.
BgraImage CopiedIconImage(const TIcon& shown, const CaptureSource& source);

// `image` as CF_DIBV5 (with its alpha), as CF_DIB (over the window's face colour) and as the
// registered "PNG" format. The calling thread must belong to a COM apartment.
std::vector<ClipboardData> IconClipboardData(const BgraImage& image);

// Puts the icon shown, captured from `source`, on the clipboard, owned by `owner`.
void CopyIconToClipboard(HWND owner, const TIcon& shown, const CaptureSource& source);
