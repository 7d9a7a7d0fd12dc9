/*
 * Picks one image of the icon, preferring a stored one to the one shown, and encodes it in three
 * formats for the clipboard.
 */
#include "main/IconClipboard.h"

#include "icon/ClipboardImages.h"
#include "icon/Icon.h"
#include "icon/IconPixels.h"
#include "icon/PngEncoder.h"
#include "icon/StoredIcons.h"
#include "platform/Errors.h"
#include "platform/StoredIconAt.h"

BgraImage CopiedIconImage(const TIcon& shown, const CaptureSource& source)
{
    // A chosen icon goes before the file's own; the placeholder has neither, and falls through to
    // the image shown.
    const std::optional<IconLocation> location = source.icon           ? source.icon
                                                 : source.path.empty() ? std::nullopt
                                                                       : IconLocationOf(source.path);
    const std::optional<StoredIcon> stored = location ? StoredIconAt(*location) : std::nullopt;
    if (const std::optional<std::size_t> largest = stored ? LargestStoredImage(*stored) : std::nullopt) {
        // A stored image that cannot be made into an icon is no error: the image shown is taken
        // instead.
        if (const UniqueIcon image = IconOfStoredImage(stored->images[*largest]))
            return ReadIconPixels(image.get());
    }
    const UniqueIcon image = shown.ImageAtOwnSize();
    if (!image)
        throw EInvalidGraphic(L"Icon image is not valid");
    return ReadIconPixels(image.get());
}

std::vector<ClipboardData> IconClipboardData(const BgraImage& image)
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // CF_DIB readers may ignore alpha, so transparent parts are blended into this colour
    // beforehand.
    const Rgb background{GetRValue(face), GetGValue(face), GetBValue(face)};
    return {
        {CF_DIBV5, DibV5Bytes(image)},
        {CF_DIB, DibOverBackground(image, background)},
        {RegisterClipboardFormatW(L"PNG"), EncodePng(image)},
    };
}

void CopyIconToClipboard(HWND owner, const TIcon& shown, const CaptureSource& source)
{
    // All formats are complete before PutOnClipboard is called, so a failed encoding never reaches
    // it.
    PutOnClipboard(owner, IconClipboardData(CopiedIconImage(shown, source)));
}
