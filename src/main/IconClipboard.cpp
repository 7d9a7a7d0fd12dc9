#include "main/IconClipboard.h"

#include "icon/ClipboardImages.h"
#include "icon/Icon.h"
#include "icon/IconPixels.h"
#include "icon/PngEncoder.h"
#include "platform/Errors.h"

BgraImage ShownIconImage(const TIcon& shown)
{
    const UniqueIcon image = shown.ImageAtOwnSize();
    if (!image)
        throw EInvalidGraphic(L"Icon image is not valid");
    return ReadIconPixels(image.get());
}

std::vector<ClipboardData> IconClipboardData(const BgraImage& image)
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const Rgb background{GetRValue(face), GetGValue(face), GetBValue(face)};
    return {
        {CF_DIBV5, DibV5Bytes(image)},
        {CF_DIB, DibOverBackground(image, background)},
        {RegisterClipboardFormatW(L"PNG"), EncodePng(image)},
    };
}

void CopyIconToClipboard(HWND owner, const TIcon& shown)
{
    PutOnClipboard(owner, IconClipboardData(ShownIconImage(shown)));
}
