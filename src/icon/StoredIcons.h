// The icon images a file stores: a module's icon group (its RT_GROUP_ICON resource and the RT_ICON
// images it names), read from the module's own PE resource section, or an icon file's directory and
// images. Plain C++ on outside bytes, free of the platform's headers: every offset and size is checked
// against the file before it is read.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// Where the bytes of a file are read from, at any offset. `Read` fills all of `out` from `offset`, or
// gives false (a short file, a failed read).
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual std::uint64_t Size() const = 0;
    virtual bool Read(std::uint64_t offset, std::span<std::uint8_t> out) const = 0;
};

// Bytes already in memory.
class MemoryBytes final : public ByteSource {
public:
    explicit MemoryBytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::uint64_t Size() const override { return bytes_.size(); }
    bool Read(std::uint64_t offset, std::span<std::uint8_t> out) const override;

private:
    std::span<const std::uint8_t> bytes_;
};

// One image of a stored icon, with its directory entry as the group or the icon file gives it: the
// width and height bytes (0 for 256), the colour count, the reserved byte, planes and bits per pixel;
// and the image's bytes (a bitmap image, or a PNG file).
struct StoredIconImage {
    std::uint8_t width = 0;
    std::uint8_t height = 0;
    std::uint8_t colourCount = 0;
    std::uint8_t reserved = 0;
    std::uint16_t planes = 0;
    std::uint16_t bitCount = 0;
    std::vector<std::uint8_t> bytes;

    int PixelWidth() const { return width == 0 ? 256 : width; }
    int PixelHeight() const { return height == 0 ? 256 : height; }
    bool IsPng() const;
};

// The images of a stored icon, in the order its group or its directory gives them.
struct StoredIcon {
    std::vector<StoredIconImage> images;
};

// Limits on what a file may make the reader do: past them, it holds no icon the program reads.
inline constexpr std::uint32_t kMostGroupImages = 256;
inline constexpr std::uint32_t kMostImageBytes = 16 * 1024 * 1024;
inline constexpr std::uint32_t kMostIconFileBytes = 64 * 1024 * 1024;

// The icon group of the module at `index`: for 0 or more, the index-th group in the order of the
// resource directory (named groups first, then numbered ones by number); below 0, the group whose
// number is -index. Nothing where the bytes are no PE module, hold no such group, or any structure it
// takes runs outside the file; an image the group names that the module does not hold, or holds past
// kMostImageBytes, leaves the whole group unread.
std::optional<StoredIcon> ReadModuleIconGroup(const ByteSource& file, int index);

// The images of an icon file. Nothing where the bytes are no icon file (see ParseIcoFile), or one
// longer than kMostIconFileBytes.
std::optional<StoredIcon> ReadIconFileImages(const ByteSource& file);

// The stored icon of a file that is a module (from its group at `index`) or an icon file (its own
// images, whatever the index). Nothing where it is neither, or holds no such icon.
std::optional<StoredIcon> ReadStoredIcon(const ByteSource& file, int index);

// The complete bytes of an icon file holding the images in their order: each entry as given, its size
// the image's bytes and its offset where they start, the images one after the other after the
// directory. The layout of a module's group extracted as an icon file. Empty for no images.
std::vector<std::uint8_t> StoredIconFile(const StoredIcon& icon);

// The image a single picture of the icon is taken from: the first of the largest area, and among those
// the first of the most bits per pixel. Nothing for no images.
std::optional<std::size_t> LargestStoredImage(const StoredIcon& icon);
