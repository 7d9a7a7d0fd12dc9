#include "platform/StoredIconAt.h"

#include <limits>
#include <vector>

#include "icon/LittleEndianWriter.h"
#include "platform/Paths.h"

namespace {

// The version of the icon format that CreateIconFromResourceEx is told of: Windows 3.0 and later.
constexpr DWORD kIconFormatVersion = 0x00030000;

}  // namespace

FileBytes::FileBytes(const std::wstring& path)
    : file_(CreateFileW(VerbatimPath(path).c_str(), GENERIC_READ,
                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                        FILE_ATTRIBUTE_NORMAL, nullptr))
{
    LARGE_INTEGER size{};
    if (file_ && GetFileSizeEx(file_.get(), &size))
        size_ = static_cast<std::uint64_t>(size.QuadPart);
}

bool FileBytes::Read(std::uint64_t offset, std::span<std::uint8_t> out) const
{
    if (!file_ || offset > size_ || out.size() > size_ - offset)
        return false;
    std::size_t done = 0;
    while (done < out.size()) {
        OVERLAPPED at{};
        const std::uint64_t position = offset + done;
        at.Offset = static_cast<DWORD>(position & 0xFFFFFFFFu);
        at.OffsetHigh = static_cast<DWORD>(position >> 32);
        const auto wanted =
            static_cast<DWORD>(std::min<std::size_t>(out.size() - done, std::numeric_limits<DWORD>::max()));
        DWORD read = 0;
        if (!ReadFile(file_.get(), out.data() + done, wanted, &read, &at) || read == 0)
            return false;
        done += read;
    }
    return true;
}

std::optional<StoredIcon> StoredIconAt(const IconLocation& location)
{
    if (location.file.empty())
        return std::nullopt;
    const FileBytes file(location.file);
    return ReadStoredIcon(file, location.index);
}

UniqueIcon IconOfStoredImage(const StoredIconImage& image)
{
    if (image.bytes.empty() || image.bytes.size() > std::numeric_limits<DWORD>::max())
        return UniqueIcon();
    // The call takes the bytes as writable, and reads them only.
    std::vector<BYTE> bytes(image.bytes.begin(), image.bytes.end());
    return UniqueIcon(CreateIconFromResourceEx(bytes.data(), static_cast<DWORD>(bytes.size()), TRUE, kIconFormatVersion,
                                               image.PixelWidth(), image.PixelHeight(), LR_DEFAULTCOLOR));
}

UniqueIcon IconOfStoredIcon(const StoredIcon& icon, int size)
{
    if (icon.images.empty() || icon.images.size() > std::numeric_limits<std::uint16_t>::max())
        return UniqueIcon();
    // The group as a module stores it, each image numbered by its place from 1, for the system's own
    // choice of the image to draw at the size.
    std::vector<std::uint8_t> group;
    LittleEndianWriter out(group);
    out.U16(0);
    out.U16(1);
    out.U16(static_cast<std::uint32_t>(icon.images.size()));
    for (std::size_t i = 0; i < icon.images.size(); ++i) {
        const StoredIconImage& image = icon.images[i];
        out.U8(image.width);
        out.U8(image.height);
        out.U8(image.colourCount);
        out.U8(image.reserved);
        out.U16(image.planes);
        out.U16(image.bitCount);
        out.U32(static_cast<std::uint32_t>(image.bytes.size()));
        out.U16(static_cast<std::uint32_t>(i + 1));
    }
    const int chosen = LookupIconIdFromDirectoryEx(group.data(), TRUE, size, size, LR_DEFAULTCOLOR);
    if (chosen < 1 || static_cast<std::size_t>(chosen) > icon.images.size())
        return UniqueIcon();
    const StoredIconImage& image = icon.images[static_cast<std::size_t>(chosen) - 1];
    std::vector<BYTE> bytes(image.bytes.begin(), image.bytes.end());
    return UniqueIcon(CreateIconFromResourceEx(bytes.data(), static_cast<DWORD>(bytes.size()), TRUE, kIconFormatVersion,
                                               size, size, LR_DEFAULTCOLOR));
}
