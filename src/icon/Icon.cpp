#include "icon/Icon.h"

#include "icon/IcoFormat.h"
#include "icon/IconWriter.h"
#include "platform/Errors.h"

namespace {

// The handle of the image in `bytes` that suits the large-icon size `width` x `height`, which become the
// image's own; nullptr when the bytes hold no usable image.
HICON IconFromFileBytes(const std::vector<std::uint8_t>& bytes, int& width, int& height)
{
    auto entries = ParseIcoFile(bytes);
    if (!entries)
        return nullptr;
    auto chosen = ChooseIcoEntry(*entries, width, height);
    if (!chosen)
        return nullptr;
    const IcoEntry& entry = (*entries)[*chosen];
    // The entry's own sizes are used, not the system's: the image is shown at its own size.
    HICON icon = CreateIconFromResourceEx(const_cast<PBYTE>(bytes.data() + entry.offset), entry.byteSize, TRUE,
                                          0x00030000, entry.width, entry.height, LR_DEFAULTCOLOR);
    if (icon) {
        width = entry.width;
        height = entry.height;
    }
    return icon;
}

}  // namespace

void TIcon::LoadFromBytes(std::vector<std::uint8_t> bytes)
{
    handle_.reset();
    bytes_ = std::move(bytes);
    width_ = largeWidth_;
    height_ = largeHeight_;
    Changed();
}

void TIcon::SetHandle(HICON handle)
{
    // The previous image goes at once: its handle destroyed, its bytes freed.
    handle_.reset(handle);
    bytes_.clear();
    bytes_.shrink_to_fit();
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
    // An image from file bytes whose handle is not made yet is chosen and placed by the new size; an
    // image already made keeps its own.
    if (!handle_ && !bytes_.empty()) {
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
