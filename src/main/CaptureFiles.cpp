#include "main/CaptureFiles.h"

#include <iterator>

#include "icon/FullColourIco.h"
#include "icon/FullColourWriter.h"
#include "icon/Icon.h"
#include "icon/IconPixels.h"
#include "icon/PngEncoder.h"
#include "icon/StoredIcons.h"
#include "platform/Errors.h"
#include "platform/IconChooser.h"
#include "platform/ShellIconAtSize.h"
#include "platform/StoredIconAt.h"

namespace {

// The images of the full-colour file types: each size the shell gives the file's icon at, and where it
// gives none of a size (a file past MAX_PATH has no item to ask), the image shown at its own size. An
// icon of another size than asked is never taken for that size. The largest are asked first: the PNG
// encoding of the 256-pixel image then runs while the shell gives the others, and a PNG file needs
// no more than the largest.
void AddImages(FullColourImages& images, const TIcon& shown, const CaptureSource& source, CaptureFileType type)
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
    if (!source.path.empty() || source.icon) {
        // A chosen icon is read at each size from where it was chosen; the file's own from its icon
        // handler, found once for every size.
        std::optional<ShellIcons> shell;
        if (!source.icon)
            shell.emplace(source.path);
        auto imageOfSize = [&](int size) {
            return source.icon ? IconAtLocation(*source.icon, size) : shell->AtSize(size);
        };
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

// The file of the stored icon in the type asked for.
std::vector<std::uint8_t> StoredIconBytes(const StoredIcon& stored, CaptureFileType type)
{
    if (type == CaptureFileType::FullColourIcon)
        return StoredIconFile(stored);
    const StoredIconImage& largest = stored.images[*LargestStoredImage(stored)];
    if (largest.IsPng())
        return largest.bytes;
    const UniqueIcon image = IconOfStoredImage(largest);
    if (!image)
        throw EInvalidGraphic(L"Icon image is not valid");
    return EncodePng(ReadIconPixels(image.get()));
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

std::vector<std::uint8_t> CaptureFileBytes(TIcon& shown, const CaptureSource& source, CaptureFileType type)
{
    if (type == CaptureFileType::SixteenColourIcon)
        return shown.SaveBytes();
    if (!shown.HasHandle() && !shown.HasBytes())
        throw EInvalidGraphic(L"Icon image is not valid");
    if (!source.path.empty() || source.icon) {
        const std::optional<IconLocation> location = source.icon ? source.icon : IconLocationOf(source.path);
        if (location) {
            if (const std::optional<StoredIcon> stored = StoredIconAt(*location))
                return StoredIconBytes(*stored, type);
        }
    }
    FullColourImages images;
    AddImages(images, shown, source, type);
    return type == CaptureFileType::Png ? images.LargestAsPng() : images.IconFile();
}
