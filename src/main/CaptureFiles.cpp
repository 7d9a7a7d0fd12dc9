#include "main/CaptureFiles.h"

#include "icon/FullColourIco.h"
#include "icon/FullColourWriter.h"
#include "icon/Icon.h"
#include "platform/Errors.h"
#include "platform/ShellIconAtSize.h"

namespace {

// The images of a full-colour file, smallest first. A size is taken only where the shell really gives
// it: a handler may answer at a size of its own (Wine's answers 32 pixels at any size), and that image is
// already there at its own size or is the one shown.
std::vector<UniqueIcon> ImagesOf(const TIcon& shown, const std::wstring& sourcePath)
{
    UniqueIcon own = shown.ImageAtOwnSize();
    if (!own)
        throw EInvalidGraphic(L"Icon image is not valid");
    std::vector<UniqueIcon> images;
    if (!sourcePath.empty()) {
        const int ownSize = IconWidth(own.get());
        for (int size : kFullColourIconSizes) {
            UniqueIcon sized = ShellIconAtSize(sourcePath, size);
            if (IconWidth(sized.get()) == size)
                images.push_back(std::move(sized));
            else if (size == ownSize)
                images.push_back(std::move(own));
        }
    }
    if (images.empty())
        images.push_back(std::move(own));
    return images;
}

}  // namespace

CaptureFileType CaptureFileTypeOf(int filterIndex)
{
    switch (filterIndex) {
    case static_cast<int>(CaptureFileType::FullColourIcon): return CaptureFileType::FullColourIcon;
    case static_cast<int>(CaptureFileType::Png): return CaptureFileType::Png;
    default: return CaptureFileType::SixteenColourIcon;
    }
}

std::vector<std::uint8_t> CaptureFileBytes(TIcon& shown, const std::wstring& sourcePath, CaptureFileType type)
{
    if (type == CaptureFileType::SixteenColourIcon)
        return shown.SaveBytes();
    const std::vector<UniqueIcon> images = ImagesOf(shown, sourcePath);
    if (type == CaptureFileType::Png)
        return WritePngFile(images.back().get());
    std::vector<HICON> handles;
    for (const UniqueIcon& image : images)
        handles.push_back(image.get());
    return WriteFullColourIconFile(handles);
}
