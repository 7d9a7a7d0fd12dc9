// The captured icon: the one icon image the program shows and saves. It holds an icon handle, the
// bytes of an ICO file, or both, and owns both: a replaced image's handle is destroyed at once.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Handles.h"

class TIcon {
public:
    TIcon() = default;

    // A new image from ICO file bytes only; its handle is made when it is first needed.
    void LoadFromBytes(std::vector<std::uint8_t> bytes);
    // A new image from a handle only, which the icon now owns; no handle leaves an empty image.
    void SetHandle(UniqueIcon handle);

    // The handle, made from the file bytes if there is none yet; nullptr for an empty image.
    HICON Handle();
    bool HasHandle() const { return static_cast<bool>(handle_); }
    bool HasBytes() const { return !bytes_.empty(); }

    // The size the image is placed by: an image set from a handle reports the large-icon size in force
    // when it was set, whatever the handle's own; an image from file bytes, the size its handle was made
    // at (the large-icon size until then): its chosen image's own, or the large-icon size where that
    // image is smaller.
    int Width() const { return width_; }
    int Height() const { return height_; }

    // The image at its own size, for the file types beyond the ICO file of today: an image from file
    // bytes made at its chosen image's own size (the placeholder's 32 x 32, wherever it is drawn
    // larger), an image set from a handle copied as it is. Empty for an empty image or bytes that hold
    // no usable image.
    UniqueIcon ImageAtOwnSize() const;

    // The ICO file bytes, made from the handle (and kept) when the image has none yet.
    // Throws EInvalidGraphic for an image with neither, or a handle that is no usable icon.
    const std::vector<std::uint8_t>& SaveBytes();

    // The large-icon size at the DPI the icon is shown at (the system's until told otherwise): the size
    // a new image is placed by, and the one an image from file bytes is chosen and made for, again
    // at each change.
    void SetLargeIconSize(int width, int height);

    void Draw(HDC dc, int x, int y);

    std::function<void()> OnChange;

private:
    void Changed();

    UniqueIcon handle_;
    std::vector<std::uint8_t> bytes_;
    bool fromBytes_ = false;  // the bytes are the image's own, not made from its handle by a save
    int largeWidth_ = GetSystemMetrics(SM_CXICON);
    int largeHeight_ = GetSystemMetrics(SM_CYICON);
    int width_ = largeWidth_;
    int height_ = largeHeight_;
};
