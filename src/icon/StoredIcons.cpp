/*
 * Pulls the images of one icon out of a PE module's resources or an ICO file, and joins such
 * images into the bytes of an ICO file. ReadStoredIcon picks the path by the file's first two
 * bytes. For a module, the section table gathered by Module::Open turns resource addresses into
 * file offsets, and the directories are walked from type to name to language, first for the group
 * and then for each image it numbers. Both paths keep the size bytes as stored, so StoredIconFile
 * can write them back unchanged. A reader gives all the images of an icon or an empty optional,
 * never part of them.
 */
#include "icon/StoredIcons.h"

#include <algorithm>
#include <array>
#include <limits>

#include "icon/IcoFormat.h"
#include "icon/LittleEndianWriter.h"

namespace {

constexpr std::uint32_t kGroupIconType = 14;  // RT_GROUP_ICON
constexpr std::uint32_t kIconType = 3;        // RT_ICON
// Index of the resource table among the optional header's 8-byte data directories.
constexpr std::uint32_t kResourceDirectory = 2;
// In a resource directory entry this bit marks a string name in the first word and a subdirectory
// in the second; the remaining bits of the second are the offset.
constexpr std::uint32_t kHighBit = 0x80000000u;
// A section table longer than this is no module's.
constexpr std::uint32_t kMostSections = 96;

// The caller must have made sure that two bytes are there; U32 likewise needs four.
std::uint16_t U16(const std::uint8_t* p)
{
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

std::uint32_t U32(const std::uint8_t* p)
{
    // Each byte is widened before its shift: as a plain int, a top byte of 0x80 or more shifted by
    // 24 would reach the sign bit.
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}

template <std::size_t N>
std::optional<std::array<std::uint8_t, N>> ReadArray(const ByteSource& file, std::uint64_t offset)
{
    std::array<std::uint8_t, N> bytes{};
    // The offset is compared first, so that the subtraction cannot wrap below zero; comparing
    // offset + N instead could overflow for a huge offset.
    if (offset > file.Size() || N > file.Size() - offset || !file.Read(offset, bytes))
        return std::nullopt;
    return bytes;
}

std::optional<std::vector<std::uint8_t>> ReadVector(const ByteSource& file, std::uint64_t offset, std::uint32_t size)
{
    // Checked before the vector is made, so a size field read from a damaged file cannot cause an
    // allocation larger than the file itself.
    if (offset > file.Size() || size > file.Size() - offset)
        return std::nullopt;
    std::vector<std::uint8_t> bytes(size);
    if (!file.Read(offset, bytes))
        return std::nullopt;
    return bytes;
}

struct Section {
    std::uint32_t virtualAddress;
    std::uint32_t rawSize;
    std::uint32_t rawOffset;
};

// A PE module's sections and its resource section's address, as far as the resource reading needs them.
class Module {
public:
    static std::optional<Module> Open(const ByteSource& file);

    // The file offset of `size` bytes at the relative virtual address `rva`, where they lie wholly in the
    // file's bytes of one section.
    std::optional<std::uint64_t> FileOffset(std::uint64_t rva, std::uint64_t size) const
    {
        // The first section that holds the whole range wins. With virtualAddress 0x1000, rawSize
        // 0x200 and rawOffset 0x400, 16 bytes at rva 0x1010 lie 0x10 into the section, leaving
        // 0x1F0, and give offset 0x410. At rva 0x11F8 only 8 bytes are left, so 16 bytes there are
        // refused.
        for (const Section& section : sections_) {
            if (rva < section.virtualAddress)
                continue;
            const std::uint64_t within = rva - section.virtualAddress;
            if (within > section.rawSize || size > section.rawSize - within)
                continue;
            return std::uint64_t{section.rawOffset} + within;
        }
        return std::nullopt;
    }

    std::uint32_t ResourceRva() const { return resourceRva_; }

private:
    std::vector<Section> sections_;
    std::uint32_t resourceRva_ = 0;
};

// Each step needs the one before: the DOS header locates the PE header, whose fields give the
// section count and the optional header's size, and the optional header's magic tells where the
// data directories start. A module without a resource section gives nothing.
std::optional<Module> Module::Open(const ByteSource& file)
{
    const auto dos = ReadArray<64>(file, 0);
    if (!dos || (*dos)[0] != 'M' || (*dos)[1] != 'Z')
        return std::nullopt;
    const std::uint64_t pe = U32(dos->data() + 0x3C);
    const auto header = ReadArray<24>(file, pe);        // the signature and the file header
    if (!header || U32(header->data()) != 0x00004550u)  // "PE\0\0"
        return std::nullopt;
    const std::uint32_t sectionCount = U16(header->data() + 6);
    const std::uint32_t optionalSize = U16(header->data() + 20);
    if (sectionCount == 0 || sectionCount > kMostSections)
        return std::nullopt;
    const std::uint64_t optionalAt = pe + 24;
    const auto magic = ReadArray<2>(file, optionalAt);
    if (!magic)
        return std::nullopt;
    // The data directories start at 96 bytes into a 32-bit module's optional header, 112 into a 64-bit one's.
    std::uint32_t directoriesAt = 0;
    switch (U16(magic->data())) {
    case 0x10B:
        directoriesAt = 96;
        break;
    case 0x20B:
        directoriesAt = 112;
        break;
    default:
        return std::nullopt;
    }
    // The optional header must reach past the resource entry, the third of 8 bytes: at least 96 +
    // 24 = 120 bytes for a 32-bit module, 112 + 24 = 136 for a 64-bit one.
    if (optionalSize < directoriesAt + 8 * (kResourceDirectory + 1))
        return std::nullopt;
    // The number of data directories is the 4-byte field just before the first of them; it must be
    // at least 3 for the resource entry to exist.
    const auto count = ReadArray<4>(file, optionalAt + directoriesAt - 4);
    if (!count || U32(count->data()) <= kResourceDirectory)
        return std::nullopt;
    const auto resources = ReadArray<8>(file, optionalAt + directoriesAt + 8 * kResourceDirectory);
    if (!resources)
        return std::nullopt;

    Module module;
    module.resourceRva_ = U32(resources->data());
    if (module.resourceRva_ == 0)
        return std::nullopt;
    // The section table follows the optional header at the size the file states, not at a fixed
    // one, since that header's length varies.
    const std::uint64_t sectionsAt = optionalAt + optionalSize;
    for (std::uint32_t i = 0; i < sectionCount; ++i) {
        const auto entry = ReadArray<40>(file, sectionsAt + 40 * std::uint64_t{i});
        if (!entry)
            return std::nullopt;
        Section section{U32(entry->data() + 12), U32(entry->data() + 16), U32(entry->data() + 20)};
        // Bytes the file does not hold are not the section's to give.
        if (section.rawOffset > file.Size())
            continue;
        // Cut to what the file really holds: in a file of 1000 bytes, a section at 900 that claims
        // 512 keeps 100. FileOffset relies on this to give only ranges inside the file.
        section.rawSize =
            static_cast<std::uint32_t>(std::min<std::uint64_t>(section.rawSize, file.Size() - section.rawOffset));
        module.sections_.push_back(section);
    }
    return module;
}

struct DirectoryEntry {
    bool named;
    std::uint32_t id;  // for a numbered entry
    bool subdirectory;
    std::uint32_t offset;  // from the start of the resource section
};

// The entries of the resource directory at `offset` into the resource section, in their order.
std::optional<std::vector<DirectoryEntry>> ReadDirectory(const ByteSource& file, const Module& module,
                                                         std::uint32_t offset)
{
    // The sum is made in 64 bits, so a large offset cannot wrap round to a low address that
    // happens to lie in a section.
    const auto at = module.FileOffset(std::uint64_t{module.ResourceRva()} + offset, 16);
    if (!at)
        return std::nullopt;
    const auto header = ReadArray<16>(file, *at);
    if (!header)
        return std::nullopt;
    // Named entries are counted first and numbered ones second, and they are stored in that order.
    // Two 16-bit counts add up to at most 131070, so 8 * count stays well within 32 bits.
    const std::uint32_t count = std::uint32_t{U16(header->data() + 12)} + U16(header->data() + 14);
    const auto entriesAt =
        module.FileOffset(std::uint64_t{module.ResourceRva()} + offset + 16, 8 * std::uint64_t{count});
    if (!entriesAt)
        return std::nullopt;
    const auto bytes = ReadVector(file, *entriesAt, 8 * count);
    if (!bytes)
        return std::nullopt;
    std::vector<DirectoryEntry> entries;
    entries.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t name = U32(bytes->data() + 8 * i);
        const std::uint32_t data = U32(bytes->data() + 8 * i + 4);
        // For a named entry the id is just the low bits of its string's offset, so callers must
        // test `named` before comparing it.
        entries.push_back({(name & kHighBit) != 0, name & 0xFFFF, (data & kHighBit) != 0, data & ~kHighBit});
    }
    return entries;
}

// The bytes of the resource whose name entry is `entry`: its first language's data.
std::optional<std::vector<std::uint8_t>> ReadResource(const ByteSource& file, const Module& module,
                                                      const DirectoryEntry& entry)
{
    if (!entry.subdirectory)
        return std::nullopt;
    // The entry found by type and name leads to a directory of languages, whose first entry must
    // point at data and not at a further directory.
    const auto languages = ReadDirectory(file, module, entry.offset);
    if (!languages || languages->empty() || (*languages)[0].subdirectory)
        return std::nullopt;
    const auto dataAt = module.FileOffset(std::uint64_t{module.ResourceRva()} + (*languages)[0].offset, 16);
    if (!dataAt)
        return std::nullopt;
    const auto data = ReadArray<16>(file, *dataAt);
    if (!data)
        return std::nullopt;
    const std::uint32_t size = U32(data->data() + 4);
    // The size is capped before anything of that length is read or allocated.
    if (size > kMostImageBytes)
        return std::nullopt;
    // Unlike the directory offsets, which count from the start of the resource section, the data's
    // address is relative to the module, so ResourceRva is not added.
    const auto bytesAt = module.FileOffset(U32(data->data()), size);
    if (!bytesAt)
        return std::nullopt;
    return ReadVector(file, *bytesAt, size);
}

// The name entries of the resources of one type.
std::optional<std::vector<DirectoryEntry>> ResourcesOfType(const ByteSource& file, const Module& module,
                                                           std::uint32_t type)
{
    const auto types = ReadDirectory(file, module, 0);
    if (!types)
        return std::nullopt;
    for (const DirectoryEntry& entry : *types) {
        if (!entry.named && entry.id == type && entry.subdirectory)
            return ReadDirectory(file, module, entry.offset);
    }
    return std::nullopt;
}

// A group resource: a 6-byte header (reserved 0, type 1, count) and 14-byte entries, each ending in the
// number of its RT_ICON image where an icon file's entry has the image's offset.
constexpr std::size_t kGroupEntrySize = 14;

}  // namespace

bool MemoryBytes::Read(std::uint64_t offset, std::span<std::uint8_t> out) const
{
    if (offset > bytes_.size() || out.size() > bytes_.size() - offset)
        return false;
    std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(offset), out.size(), out.begin());
    return true;
}

bool StoredIconImage::IsPng() const
{
    static constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The length is tested first, because std::equal reads eight bytes of the image whatever its
    // size.
    return bytes.size() >= kSignature.size() && std::equal(kSignature.begin(), kSignature.end(), bytes.begin());
}

// An index of 0 or more is a position among the groups in directory order, named ones included; a
// negative one is a resource number, so -101 asks for the group numbered 101.
std::optional<StoredIcon> ReadModuleIconGroup(const ByteSource& file, int index)
{
    const auto module = Module::Open(file);
    if (!module)
        return std::nullopt;
    const auto groups = ResourcesOfType(file, *module, kGroupIconType);
    if (!groups)
        return std::nullopt;
    const DirectoryEntry* chosen = nullptr;
    if (index >= 0) {
        if (static_cast<std::size_t>(index) < groups->size())
            chosen = &(*groups)[static_cast<std::size_t>(index)];
    } else {
        // -index is at most 2^31: a number past 65535 names no group.
        const std::int64_t wanted = -std::int64_t{index};
        // Widening to 64 bits before the negation keeps the lowest int from overflowing. Named
        // groups are passed over, as their id means nothing.
        for (const DirectoryEntry& entry : *groups)
            if (!entry.named && entry.id == wanted) {
                chosen = &entry;
                break;
            }
    }
    if (!chosen)
        return std::nullopt;
    const auto group = ReadResource(file, *module, *chosen);
    if (!group || group->size() < kIcoHeaderSize || U16(group->data()) != 0 || U16(group->data() + 2) != 1)
        return std::nullopt;
    const std::uint32_t count = U16(group->data() + 4);
    // The group must hold every entry it counts: three images need 6 + 3 * 14 = 48 bytes. Bytes
    // after the last entry are ignored.
    if (count == 0 || count > kMostGroupImages || group->size() < kIcoHeaderSize + count * kGroupEntrySize)
        return std::nullopt;
    const auto icons = ResourcesOfType(file, *module, kIconType);
    if (!icons)
        return std::nullopt;

    StoredIcon icon;
    icon.images.reserve(count);
    std::uint64_t total = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint8_t* p = group->data() + kIcoHeaderSize + i * kGroupEntrySize;
        const std::uint16_t number = U16(p + 12);
        const auto named = std::find_if(icons->begin(), icons->end(), [&](const DirectoryEntry& entry) {
            return !entry.named && entry.id == number;
        });
        // One image that is absent or empty fails the whole group, so the result never has fewer
        // images than the group lists.
        if (named == icons->end())
            return std::nullopt;
        auto bytes = ReadResource(file, *module, *named);
        if (!bytes || bytes->empty())
            return std::nullopt;
        total += bytes->size();
        // Keeping the sum below 2^31 leaves room for the header and directory, so the 32-bit
        // offsets StoredIconFile works out cannot overflow.
        if (total > std::numeric_limits<std::uint32_t>::max() / 2)
            return std::nullopt;
        // The byte size in the group entry is not used; the length comes from the resource that
        // was read.
        icon.images.push_back({p[0], p[1], p[2], p[3], U16(p + 4), U16(p + 6), std::move(*bytes)});
    }
    return icon;
}

std::optional<StoredIcon> ReadIconFileImages(const ByteSource& file)
{
    // Only a file that starts as an icon file does is read whole, and only to a size an icon file has.
    const std::uint64_t size = file.Size();
    const auto header = ReadArray<kIcoHeaderSize>(file, 0);
    if (!header || U16(header->data()) != 0 || U16(header->data() + 2) != 1 || size > kMostIconFileBytes)
        return std::nullopt;
    const auto bytes = ReadVector(file, 0, static_cast<std::uint32_t>(size));
    if (!bytes)
        return std::nullopt;
    const auto entries = ParseIcoFile(*bytes);
    if (!entries || entries->size() > kMostGroupImages)
        return std::nullopt;
    StoredIcon icon;
    icon.images.reserve(entries->size());
    for (std::size_t i = 0; i < entries->size(); ++i) {
        const IcoEntry& entry = (*entries)[i];
        // The first four bytes are taken from the file again, because IcoEntry turns a stored 0
        // into 256, which a byte cannot hold. This relies on the parsed entries being in file
        // order.
        const std::uint8_t* p = bytes->data() + kIcoHeaderSize + i * kIcoEntrySize;
        // ParseIcoFile has already established that each image's bytes lie inside the buffer, so
        // no further check is made here.
        const auto start = bytes->begin() + entry.offset;
        icon.images.push_back({p[0], p[1], p[2], p[3], entry.planes, entry.bitCount,
                               std::vector<std::uint8_t>(start, start + entry.byteSize)});
    }
    return icon;
}

// A file that starts with MZ is treated as a module for good: if its group cannot be read, it is
// not tried as an icon file. For an icon file the index plays no part.
std::optional<StoredIcon> ReadStoredIcon(const ByteSource& file, int index)
{
    const auto start = ReadArray<2>(file, 0);
    if (start && (*start)[0] == 'M' && (*start)[1] == 'Z')
        return ReadModuleIconGroup(file, index);
    return ReadIconFileImages(file);
}

std::vector<std::uint8_t> StoredIconFile(const StoredIcon& icon)
{
    // The count field has 16 bits, so more than 65535 images cannot be written; that and an icon
    // without images both give an empty vector.
    if (icon.images.empty() || icon.images.size() > std::numeric_limits<std::uint16_t>::max())
        return {};
    std::vector<std::uint8_t> file;
    LittleEndianWriter out(file);
    out.U16(0);
    out.U16(1);
    out.U16(static_cast<std::uint32_t>(icon.images.size()));
    // Image data starts right after the directory. Two images of 100 and 200 bytes get offsets 6 +
    // 2 * 16 = 38 and 138, and the file ends at 338.
    auto offset = static_cast<std::uint32_t>(kIcoHeaderSize + icon.images.size() * kIcoEntrySize);
    for (const StoredIconImage& image : icon.images) {
        out.U8(image.width);
        out.U8(image.height);
        out.U8(image.colourCount);
        out.U8(image.reserved);
        out.U16(image.planes);
        out.U16(image.bitCount);
        out.U32(static_cast<std::uint32_t>(image.bytes.size()));
        out.U32(offset);
        offset += static_cast<std::uint32_t>(image.bytes.size());
    }
    // The data must follow in the same order as the entries, without gaps, or the offsets written
    // above would point at the wrong bytes.
    for (const StoredIconImage& image : icon.images)
        out.Bytes(image.bytes);
    return file;
}

std::optional<std::size_t> LargestStoredImage(const StoredIcon& icon)
{
    std::optional<std::size_t> largest;
    for (std::size_t i = 0; i < icon.images.size(); ++i) {
        const StoredIconImage& image = icon.images[i];
        if (!largest) {
            largest = i;
            continue;
        }
        const StoredIconImage& best = icon.images[*largest];
        const auto area = [](const StoredIconImage& e) { return std::int64_t{e.PixelWidth()} * e.PixelHeight(); };
        // Area decides first and colour depth breaks a tie: of two 32 x 32 images, one of 4 bits
        // and one of 32, the latter wins. Where both are equal the earlier image stays.
        if (area(image) > area(best) || (area(image) == area(best) && image.bitCount > best.bitCount))
            largest = i;
    }
    return largest;
}
