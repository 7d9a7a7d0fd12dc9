#include "main/CaptureFiles.h"

#include <iterator>

#include "icon/FullColourIco.h"
#include "icon/FullColourWriter.h"
#include "icon/Icon.h"
#include "platform/Errors.h"
#include "platform/IconChooser.h"
#include "platform/ShellIconAtSize.h"

namespace {

// The images of the full-colour file types: each size the shell gives the file's icon at, and where it
// gives none of a size (a file past MAX_PATH has no item to ask), the image shown at its own size. An
// icon of another size than asked is never taken for that size. The largest are asked first: the PNG
// encoding of the 256-pixel image then runs while the shell gives the others, and a PNG file needs
// no more than the largest.
void AddImages(FullColourImages& images, const TIcon& shown, const std::wstring& sourcePath, CaptureFileType type,
               const std::optional<IconLocation>& chosen)
{
    if (!shown.HasHandle() && !shown.HasBytes())
        throw EInvalidGraphic(L"Icon image is not valid");
    // Made only where the shell leaves a size out, which is seldom: copying it costs as much as reading
    // one of the images.
    UniqueIcon own;
    auto ownImage = [&]() -> HICON {
        if (!own && !(own = shown.ImageAtOwnSize()))
            throw EInvalidGraphic(L"Icon image is not valid");
        return own.get();
    };
    auto imageOfSize = [&](int size) {
        return chosen ? IconAtLocation(*chosen, size) : ShellIconAtSize(sourcePath, size);
    };
    if (!sourcePath.empty() || chosen) {
        for (auto size = std::rbegin(kFullColourIconSizes); size != std::rend(kFullColourIconSizes); ++size) {
            if (!images.AddOfSize(imageOfSize(*size).get(), *size) && IconWidth(ownImage()) == *size)
                images.Add(ownImage());
            if (type == CaptureFileType::Png && !images.Empty())
                return;
        }
    }
    if (images.Empty())
        images.Add(ownImage());
}

}  // namespace

CaptureFileType CaptureFileTypeOf(int filterIndex)
{
    switch (filterIndex) {
    case static_cast<int>(CaptureFileType::FullColourIcon):
        return CaptureFileType::FullColourIcon;
    case static_cast<int>(CaptureFileType::Png):
        return CaptureFileType::Png;
    default:
        return CaptureFileType::SixteenColourIcon;
    }
}

std::vector<std::uint8_t> CaptureFileBytes(TIcon& shown, const std::wstring& sourcePath, CaptureFileType type,
                                           const std::optional<IconLocation>& chosen)
{
    if (type == CaptureFileType::SixteenColourIcon)
        return shown.SaveBytes();
    FullColourImages images;
    AddImages(images, shown, sourcePath, type, chosen);
    return type == CaptureFileType::Png ? images.LargestAsPng() : images.IconFile();
}
