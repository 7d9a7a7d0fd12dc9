// The icon images stored at an icon location, read from the file by the program's own reader (see
// icon/StoredIcons.h): the file is only read, through its `\\?\` path, at any length, and none of its
// code is run.
#pragma once

#include <windows.h>

#include <optional>

#include "icon/StoredIcons.h"
#include "platform/Handles.h"
#include "platform/IconLocation.h"

// A file's bytes, read where they are asked for; the file stays open, shared with every other use of
// it, while its reader lives.
class FileBytes final : public ByteSource {
public:
    // A file that cannot be opened reads as no bytes.
    explicit FileBytes(const std::wstring& path);
    std::uint64_t Size() const override { return size_; }
    bool Read(std::uint64_t offset, std::span<std::uint8_t> out) const override;

private:
    UniqueFile file_;
    std::uint64_t size_ = 0;
};

// The stored icon at `location`; nothing where the file cannot be read or holds no such icon.
std::optional<StoredIcon> StoredIconAt(const IconLocation& location);

// The stored image as an icon handle of its own size (a bitmap or PNG image); empty where the system
// cannot make one of it.
UniqueIcon IconOfStoredImage(const StoredIconImage& image);

// The stored icon drawn at `size` x `size`: its image of that size where it has one, else its image
// the system chooses for that size, made at that size.
UniqueIcon IconOfStoredIcon(const StoredIcon& icon, int size);
