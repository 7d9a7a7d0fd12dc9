#include "icon/Icon.h"

#include <algorithm>

#include "icon/IcoFormat.h"
#include "icon/IconWriter.h"
#include "platform/Errors.h"

namespace {

enum class Growth { ToLargeIconSize, None };

// The handle of the image in `bytes` that suits the large-icon size `width` x `height`, which become the
// size it is drawn at; nullptr when the bytes hold no usable image. An image smaller than that size
// (the placeholder's one 32 x 32 image at more than 96 dpi) is made at the large-icon size from its own
// pixels, grown by the system's icon loader, unless `growth` says None; a larger one stays at its own
// size.
HICON IconFromFileBytes(const std::vector<std::uint8_t>& bytes, int& width, int& height,
                        Growth growth = Growth::ToLargeIconSize)
{
    auto entries = ParseIcoFile(bytes);
    if (!entries)
        return nullptr;
    auto chosen = ChooseIcoEntry(*entries, width, height);
    if (!chosen)
        return nullptr;
    const IcoEntry& entry = (*entries)[*chosen];
    const bool grown = growth == Growth::ToLargeIconSize;
    const int drawnWidth = grown ? std::max(entry.width, width) : entry.width;
    const int drawnHeight = grown ? std::max(entry.height, height) : entry.height;
    HICON icon = CreateIconFromResourceEx(const_cast<PBYTE>(bytes.data() + entry.offset), entry.byteSize, TRUE,
                                          0x00030000, drawnWidth, drawnHeight, LR_DEFAULTCOLOR);
    if (icon) {
        width = drawnWidth;
        height = drawnHeight;
    }
    return icon;
}

}  // namespace

void TIcon::LoadFromBytes(std::vector<std::uint8_t> bytes)
{
    handle_.reset();
    bytes_ = std::move(bytes);
    fromBytes_ = true;
    width_ = largeWidth_;
    height_ = largeHeight_;
    Changed();
}

void TIcon::SetHandle(UniqueIcon handle)
{
    // The previous image goes at once: its handle destroyed, its bytes freed.
    handle_ = std::move(handle);
    bytes_.clear();
    bytes_.shrink_to_fit();
    fromBytes_ = false;
    width_ = largeWidth_;
    height_ = largeHeight_;
    Changed();
}

HICON TIcon::Handle()
{
    if (!handle_ && !bytes_.empty())
        handle_.reset(IconFromFileBytes(bytes_, width_, height_));
    return handle_.get();
}

UniqueIcon TIcon::ImageAtOwnSize() const
{
    if (fromBytes_) {
        int width = largeWidth_;
        int height = largeHeight_;
        return UniqueIcon(IconFromFileBytes(bytes_, width, height, Growth::None));
    }
    return UniqueIcon(handle_ ? CopyIcon(handle_.get()) : nullptr);
}

const std::vector<std::uint8_t>& TIcon::SaveBytes()
{
    if (bytes_.empty()) {
        if (!handle_)
            throw EInvalidGraphic(L"Icon image is not valid");
        bytes_ = WriteIconFile(handle_.get());
    }
    return bytes_;
}

void TIcon::SetLargeIconSize(int width, int height)
{
    largeWidth_ = width;
    largeHeight_ = height;
    // An image from file bytes is chosen and made again for the new size when it is next drawn; an image
    // set from a handle keeps its own (a captured icon stays as the user captured it).
    if (fromBytes_) {
        handle_.reset();
        width_ = width;
        height_ = height;
    }
}

void TIcon::Draw(HDC dc, int x, int y)
{
    if (HICON icon = Handle())
        DrawIconEx(dc, x, y, icon, 0, 0, 0, nullptr, DI_NORMAL);
}

void TIcon::Changed()
{
    if (OnChange)
        OnChange();
}
