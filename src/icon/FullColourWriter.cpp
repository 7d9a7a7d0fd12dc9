/*
 * Gathers icons as 32-bit pixels and makes from them one ICO file or the PNG of the widest
 * picture. Adding a 256 x 256 picture starts its PNG encoding on another thread, so the work can
 * go on while more pictures are added; IconFile and LargestAsPng wait for the result when they
 * need it.
 */
#include "icon/FullColourWriter.h"

#include <algorithm>

#include "icon/FullColourIco.h"
#include "icon/IconPixels.h"
#include "icon/PngEncoder.h"
#include "platform/ComApartment.h"
#include "platform/Errors.h"
#include "platform/Thread.h"

namespace {

// The PNG bytes of the picture, encoded on a thread of its own in an apartment of its own, from a copy
// of its own.
std::future<std::vector<std::uint8_t>> EncodingStarted(const BgraImage& picture)
{
    // Capturing by value lets the caller move or destroy its picture while the encoding runs.
    return StartedOnThread([picture] {
        const ComApartment apartment;  // the image codec is a COM object
        return EncodePng(picture);
    });
}

}  // namespace

void FullColourImages::Add(HICON icon)
{
    Add(ReadIconPixels(icon));
}

bool FullColourImages::AddOfSize(HICON icon, int size)
{
    // A missing icon or one of another size gives false and adds nothing.
    if (!icon)
        return false;
    BgraImage pixels = ReadIconPixels(icon);
    if (pixels.width != size || pixels.height != size)
        return false;
    Add(std::move(pixels));
    return true;
}

void FullColourImages::Add(BgraImage pixels)
{
    // Checked before anything is stored or started, so a refused picture leaves the collection as
    // it was.
    if (!IsIconImageSize(pixels.width, pixels.height))
        throw EInvalidGraphic(L"Bitmap image is not valid");
    auto image = std::make_unique<Image>(Image{std::move(pixels), {}});
    // Windows Vista and later store the 256-pixel image compressed.
    if (image->pixels.width == kPngStoredIconSize && image->pixels.height == kPngStoredIconSize)
        image->png = EncodingStarted(image->pixels);
    images_.push_back(std::move(image));
}

std::vector<std::uint8_t> FullColourImages::IconFile()
{
    std::vector<Image*> bySize;
    for (const std::unique_ptr<Image>& image : images_)
        bySize.push_back(image.get());
    // Sorts pointers only: images_ keeps the order of adding, and pictures of equal width keep
    // that order in the file too.
    std::stable_sort(bySize.begin(), bySize.end(),
                     [](const Image* a, const Image* b) { return a->pixels.width < b->pixels.width; });
    std::vector<std::vector<std::uint8_t>> pngs;
    pngs.reserve(bySize.size());
    // Waits for an encoding still running. An empty vector makes the entry a bitmap.
    for (Image* image : bySize)
        pngs.push_back(image->png.valid() ? image->png.get() : std::vector<std::uint8_t>());
    // The entries only view the pixels and the PNG bytes, so images_ and pngs must stay unchanged
    // until the file is encoded.
    std::vector<IcoImage> entries;
    for (std::size_t i = 0; i < bySize.size(); ++i)
        entries.push_back({bySize[i]->pixels.width, bySize[i]->pixels.height, bySize[i]->pixels.pixels, pngs[i]});
    return EncodeFullColourIcoFile(entries);
}

std::vector<std::uint8_t> FullColourImages::LargestAsPng()
{
    const auto largest = std::max_element(
        images_.begin(), images_.end(), [](const auto& a, const auto& b) { return a->pixels.width < b->pixels.width; });
    if (largest == images_.end())
        throw EInvalidGraphic(L"Bitmap image is not valid");
    Image& image = **largest;
    // A future gives its bytes once; a picture without a valid one is encoded here, on the calling
    // thread.
    return image.png.valid() ? image.png.get() : EncodePng(image.pixels);
}

std::vector<std::uint8_t> WriteFullColourIconFile(std::span<const HICON> icons)
{
    FullColourImages images;
    for (HICON icon : icons)
        images.Add(icon);
    return images.IconFile();
}

std::vector<std::uint8_t> WritePngFile(HICON icon)
{
    return EncodePng(ReadIconPixels(icon));
}
