// The icon file format on the host: the bytes the encoder writes, field by field, and the reader of icon
// file directories on good and damaged files.
#include "icon/IcoFormat.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include "FileBytes.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using file_bytes::Bytes;
using file_bytes::U16At;
using file_bytes::U32At;

// Distinct, position-dependent bytes, so that a shifted or truncated copy shows.
Bytes Pattern(std::size_t size, unsigned seed)
{
    // The fill is fixed by position and seed. The i / 256 term is needed because i * 31 alone
    // repeats every 256 bytes: with seed 1, byte 0 is 7 and byte 256 is 8, so a copy shifted by
    // exactly 256 shows too. Different small seeds keep colour and mask bytes apart, so writing
    // one in place of the other is noticed.
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>((i * 31 + seed * 7 + i / 256) & 0xFF);
    return bytes;
}

// The standard palette as the file stores it: blue, green, red, 0.
// clang-format off
const Bytes kPaletteInFile = {
    0, 0, 0, 0,       0, 0, 128, 0,     0, 128, 0, 0,     0, 128, 128, 0,
    128, 0, 0, 0,     128, 0, 128, 0,   128, 128, 0, 0,   128, 128, 128, 0,
    192, 192, 192, 0, 0, 0, 255, 0,     0, 255, 0, 0,     0, 255, 255, 0,
    255, 0, 0, 0,     255, 0, 255, 0,   255, 255, 0, 0,   255, 255, 255, 0,
};
// clang-format on

void ExpectNotValid(std::int64_t width, std::int64_t height, std::size_t colourSize, std::size_t maskSize)
{
    // The lengths are what these cases vary, so constant bytes are enough for the contents.
    const Bytes colour(colourSize, 0x11);
    const Bytes mask(maskSize, 0x22);
    try {
        EncodeIcoFile(width, height, colour, mask);
        // Reached when the encoder returned normally. ADD_FAILURE records the failure without
        // throwing, so the handler below does not swallow it; an exception of another type leaves
        // the function and GoogleTest reports it.
        ADD_FAILURE() << "no error for " << width << " x " << height << " with " << colourSize << " + " << maskSize
                      << " bytes of bits";
    } catch (const EInvalidGraphic& error) {
        EXPECT_EQ(error.Message(), L"Bitmap image is not valid");
    }
}

// ---- Encoder -----------------------------------------------------------------------------------------

struct LayoutCase {
    int width;
    int height;
    // Half a byte per pixel, each row rounded up to a multiple of 4 bytes: a width of 20 gives 10,
    // padded to 12, and 20 rows make 240.
    std::size_t colourBits;  // C
    // One bit per pixel with the same row padding: a width of 33 needs 33 bits, hence 8 bytes, and
    // 33 rows make 264.
    std::size_t maskBits;    // M
    // 126 fixed bytes plus C plus M: for 32 x 32 that is 126 + 512 + 128 = 766.
    std::size_t fileSize;
    // The entry has one byte for the width, so 300 is expected as 300 - 256 = 44.
    std::uint8_t entryWidth;
    std::uint8_t entryHeight;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LayoutCase. A failing case is then shown as its size instead of as raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.width << "x" << c.height;
}

class IcoLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(IcoLayout, WritesEveryFieldOfTheOneImageFile)
{
    const LayoutCase& c = GetParam();
    // The encoder throws on lengths that do not match the size, so a wrong size computation has to
    // stop the test here, where the cause is plain.
    ASSERT_EQ(ColourBitsSize(c.width, c.height), c.colourBits);
    ASSERT_EQ(MaskBitsSize(c.width, c.height), c.maskBits);
    const Bytes colour = Pattern(c.colourBits, 1);
    const Bytes mask = Pattern(c.maskBits, 2);

    const Bytes file = EncodeIcoFile(c.width, c.height, colour, mask);

    // Fatal, because the checks below read at fixed offsets and would run past the end of a
    // shorter file.
    ASSERT_EQ(file.size(), c.fileSize);
    // 104 is the 40-byte image header plus 16 palette colours of 4 bytes. For 32 x 32 the image
    // takes 104 + 512 + 128 = 744 bytes, and the 22 bytes before it bring the file to 766.
    const std::uint32_t imageSize = static_cast<std::uint32_t>(104 + c.colourBits + c.maskBits);
    // File header.
    EXPECT_EQ(U16At(file, 0), 0u);
    // Type 1 marks an icon; the reader tests below use 2 for a cursor.
    EXPECT_EQ(U16At(file, 2), 1u);
    EXPECT_EQ(U16At(file, 4), 1u);
    // Directory entry.
    EXPECT_EQ(file[6], c.entryWidth);
    EXPECT_EQ(file[7], c.entryHeight);
    EXPECT_EQ(file[8], 16);
    EXPECT_EQ(file[9], 0);
    // The entry leaves planes and bit count at 0, although the image header further down gives 1
    // and 4. A reader has to take the real depth from there.
    EXPECT_EQ(U16At(file, 10), 0u);
    EXPECT_EQ(U16At(file, 12), 0u);
    EXPECT_EQ(U32At(file, 14), imageSize);
    // The image follows directly after the 6-byte file header and the single 16-byte entry.
    EXPECT_EQ(U32At(file, 18), 22u);
    EXPECT_EQ(file.size() - 22, imageSize);
    // Image header.
    EXPECT_EQ(U32At(file, 22), 40u);
    EXPECT_EQ(U32At(file, 26), static_cast<std::uint32_t>(c.width));
    // The height is doubled because the image data stacks the colour rows and the mask rows: an
    // icon 32 high stores 64, while its directory entry stores 32.
    EXPECT_EQ(U32At(file, 30), static_cast<std::uint32_t>(2 * c.height));
    EXPECT_EQ(U16At(file, 34), 1u);
    EXPECT_EQ(U16At(file, 36), 4u);
    EXPECT_EQ(U32At(file, 38), 0u);
    // This size field counts the colour bits alone. The mask is included in the entry's size at
    // offset 14 but not here.
    EXPECT_EQ(U32At(file, 42), c.colourBits);
    EXPECT_EQ(U32At(file, 46), 0u);
    EXPECT_EQ(U32At(file, 50), 0u);
    // The number of palette colours in use, matching the 64 bytes compared at offset 62.
    EXPECT_EQ(U32At(file, 54), 16u);
    EXPECT_EQ(U32At(file, 58), 0u);
    // Colour table, colour bits, mask bits.
    EXPECT_EQ(Bytes(file.begin() + 62, file.begin() + 126), kPaletteInFile);
    EXPECT_EQ(Bytes(file.begin() + 126, file.begin() + 126 + static_cast<std::ptrdiff_t>(c.colourBits)), colour);
    // Comparing up to the end of the file also proves that nothing follows the mask.
    EXPECT_EQ(Bytes(file.begin() + 126 + static_cast<std::ptrdiff_t>(c.colourBits), file.end()), mask);
}

TEST_P(IcoLayout, ReadsBackWhatItWrote)
{
    const LayoutCase& c = GetParam();
    const Bytes file = EncodeIcoFile(c.width, c.height, Pattern(c.colourBits, 3), Pattern(c.maskBits, 4));

    const auto entries = ParseIcoFile(file);

    ASSERT_TRUE(entries.has_value());
    ASSERT_EQ(entries->size(), 1u);
    const IcoEntry& entry = entries->front();
    // A stored 0 is read as 256. The 300-pixel case comes back as 44, since the reader reports the
    // entry and does not look into the image header for the full width.
    EXPECT_EQ(entry.width, c.entryWidth == 0 ? 256 : c.entryWidth);
    EXPECT_EQ(entry.height, c.entryHeight == 0 ? 256 : c.entryHeight);
    EXPECT_EQ(entry.colourCount, 16);
    EXPECT_EQ(entry.planes, 0);
    EXPECT_EQ(entry.bitCount, 0);
    EXPECT_EQ(entry.offset, 22u);
    EXPECT_EQ(entry.byteSize, 104 + c.colourBits + c.maskBits);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sizes, IcoLayout,
                         testing::Values(
                             // The usual large icon: 16-byte colour rows, 4-byte mask rows.
                             LayoutCase{32, 32, 512, 128, 766, 32, 32},
                             LayoutCase{48, 48, 1152, 384, 1662, 48, 48},
                             LayoutCase{16, 16, 128, 64, 318, 16, 16},
                             // Widths whose rows need padding: 10 -> 12 and 16.5 -> 20 colour bytes.
                             LayoutCase{20, 20, 240, 80, 446, 20, 20},
                             LayoutCase{33, 33, 660, 264, 1050, 33, 33},
                             // Width and height kept apart.
                             LayoutCase{20, 7, 84, 28, 238, 20, 7},
                             LayoutCase{1, 1, 4, 4, 134, 1, 1},
                             // Sizes past 255 keep their low 8 bits in the entry; 256 becomes 0.
                             LayoutCase{256, 256, 32768, 8192, 41086, 0, 0},
                             LayoutCase{300, 1, 152, 40, 318, 44, 1}),
                         [](const testing::TestParamInfo<LayoutCase>& sizes) {
                             // The text becomes the suffix of the test name, such as 32x32.
                             // GoogleTest wants these suffixes unique and made of letters, digits
                             // or underscores, so two cases of the same size would clash.
                             return std::to_string(sizes.param.width) + "x" + std::to_string(sizes.param.height);
                         });
// clang-format on

struct SizeLimitCase {
    // 64 bits wide, so that a size beyond 32 bits reaches the check uncut.
    std::int64_t width;
    std::int64_t height;
    bool encodable;
};

TEST(IcoEncoder, AcceptsOnlySizesThatTheFileCanHold)
{
    // Held in 64 bits so that int32Max + 1 in the table is an ordinary value and not a signed
    // overflow.
    constexpr std::int64_t int32Max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();
    // The height limit at width 1, worked out: 104 + 8 * 536870898 = 4294967288 fits in 32 bits,
    // and one row more gives 4294967296, which is 2 to the 32nd. Cut to 32 bits, the last two
    // cases would look like 1 x 1 and 16 x 16.
    const SizeLimitCase cases[] = {
        {1, 1, true},
        {0, 1, false},
        {1, 0, false},
        {-1, 16, false},
        {16, -1, false},
        {std::numeric_limits<std::int64_t>::min(), 1, false},
        {int64Max, int64Max, false},
        // A one-pixel-wide image has 8 bytes a row: 104 + 8 h must stay within 32 bits.
        {1, 536870898, true},
        {1, 536870899, false},
        // The widest image of one row, and one pixel more than the signed width field holds.
        {int32Max, 1, true},
        {int32Max + 1, 1, false},
        {1, int32Max, false},
        // Sizes that would pass if cut to 32 bits.
        {1, (std::int64_t{1} << 32) + 1, false},
        {(std::int64_t{1} << 32) + 16, 16, false},
    };
    for (const SizeLimitCase& c : cases)
        EXPECT_EQ(IsEncodableIconSize(c.width, c.height), c.encodable) << c.width << " x " << c.height;
}

TEST(IcoEncoder, RejectsBitsOfTheWrongLengthOrABadSize)
{
    struct Case {
        std::int64_t width;
        std::int64_t height;
        std::size_t colourSize;
        std::size_t maskSize;
    };
    // A 32 x 32 icon needs 512 + 128 bytes. The swapped case has the right total of 640, so each
    // part must be checked by itself. A zero side needs no bits at all, which the empty buffers
    // would satisfy, and the negative sides come with the lengths of the positive size; both must
    // be refused for the size itself.
    const Case cases[] = {
        {32, 32, 511, 128},
        {32, 32, 513, 128},
        {32, 32, 512, 127},
        {32, 32, 512, 129},
        {32, 32, 128, 512},  // the two parts swapped
        {32, 32, 0, 0},
        {0, 32, 0, 0},
        {32, 0, 0, 0},
        {-32, 32, 512, 128},
        {32, -32, 512, 128},
        // Far too large to write: refused before anything is made.
        {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(), 0, 0},
    };
    for (const Case& c : cases)
        ExpectNotValid(c.width, c.height, c.colourSize, c.maskSize);
}

// ---- Reader ------------------------------------------------------------------------------------------

struct RawEntry {
    // The fields stand in file order and take 4 + 2 * 2 + 2 * 4 = 16 bytes when written out one by
    // one. The struct is never copied as memory, so its padding does not matter.
    std::uint8_t width;
    std::uint8_t height;
    std::uint8_t colourCount;
    // The reader ignores this byte: the third entry of kThreeImages sets it to 7 and the file is
    // still accepted.
    std::uint8_t reserved;
    std::uint16_t planes;
    std::uint16_t bitCount;
    std::uint32_t byteSize;
    // Counted from the start of the file, not from the end of the directory.
    std::uint32_t offset;
};

void PutU16(Bytes& out, std::uint32_t value)
{
    // Low byte first, so 0x0102 is written as 02 01. Bits above the lower 16 are dropped.
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8 & 0xFF));
}

void PutU32(Bytes& out, std::uint32_t value)
{
    // The low half goes first: 0x01020304 becomes 04 03 02 01.
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

// A header, the given directory and `dataSize` further bytes.
Bytes IconFile(const std::vector<RawEntry>& entries, std::size_t dataSize, std::uint16_t count, std::uint16_t type = 1,
               std::uint16_t reserved = 0)
{
    Bytes out;
    PutU16(out, reserved);
    PutU16(out, type);
    // The count is passed separately from the entries, so that a test can make the header disagree
    // with the directory really written.
    PutU16(out, count);
    for (const RawEntry& e : entries) {
        out.insert(out.end(), {e.width, e.height, e.colourCount, e.reserved});
        PutU16(out, e.planes);
        PutU16(out, e.bitCount);
        PutU32(out, e.byteSize);
        PutU32(out, e.offset);
    }
    const Bytes data = Pattern(dataSize, 9);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// Three images of different kinds whose data fills the file to its last byte: 54 bytes of header and
// directory, then 100 + 40 + 60 bytes.
const std::vector<RawEntry> kThreeImages = {
    {16, 16, 16, 0, 1, 4, 100, 54},
    {0, 0, 0, 0, 1, 32, 40, 154},
    {48, 32, 2, 7, 0, 0, 60, 194},
};
// 6 + 3 * 16 = 54 bytes of header and directory, plus 200 of data. The last image ends at 194 + 60
// = 254, exactly the file size.
constexpr std::size_t kThreeImagesFileSize = 254;

std::optional<std::vector<IcoEntry>> ParseExactCopy(const Bytes& bytes, std::size_t size)
{
    // A buffer of exactly `size` bytes, so that any read past it is caught by the address sanitizer.
    const Bytes copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
    // `size` must not exceed the length of `bytes`, or the copy itself would read too far.
    return ParseIcoFile(copy.data(), copy.size());
}

TEST(IcoReader, ReadsEveryEntryAsTheDirectorySays)
{
    const Bytes file = IconFile(kThreeImages, 200, 3);
    ASSERT_EQ(file.size(), kThreeImagesFileSize);

    const auto entries = ParseExactCopy(file, file.size());

    ASSERT_TRUE(entries.has_value());
    ASSERT_EQ(entries->size(), 3u);
    // Each entry's fields as the directory gives them: width, height, colours, planes, bits, size, offset;
    // 0 for a width or height is 256.
    using Fields = std::tuple<int, int, int, int, int, std::uint32_t, std::uint32_t>;
    const Fields expected[] = {
        {16, 16, 16, 1, 4, 100u, 54u},
        {256, 256, 0, 1, 32, 40u, 154u},
        {48, 32, 2, 0, 0, 60u, 194u},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const IcoEntry& entry = (*entries)[i];
        // Comparing whole tuples checks all seven fields at once, in the order of the Fields type.
        EXPECT_EQ(Fields(entry.width, entry.height, entry.colourCount, entry.planes, entry.bitCount, entry.byteSize,
                         entry.offset),
                  expected[i])
            << "entry " << i;
    }
}

TEST(IcoReader, RefusesEveryTruncationOfAFile)
{
    const Bytes file = IconFile(kThreeImages, 200, 3);
    // The whole file must be accepted first; otherwise the refusals below could have a cause other
    // than the cut.
    ASSERT_TRUE(ParseExactCopy(file, file.size()).has_value());
    // Below 6 bytes the header is incomplete, and below 54 the directory is. From there on the
    // last image is cut: at 253 bytes it would still have to end at 254.
    for (std::size_t size = 0; size < file.size(); ++size)
        EXPECT_FALSE(ParseExactCopy(file, size).has_value()) << "cut to " << size << " bytes";
    EXPECT_FALSE(ParseIcoFile(nullptr, 0).has_value());
}

TEST(IcoReader, RefusesBadHeadersAndEntriesPointingOutside)
{
    struct Case {
        const char* what;
        std::vector<RawEntry> entries;
        std::uint16_t count;
        std::uint16_t type;
        std::uint16_t reserved;
    };
    // Both helpers start from the valid three-image file and change a single entry, so a refusal
    // can be traced to that entry. One bad entry is enough to refuse the whole file.
    const auto withFirst = [](RawEntry first) {
        std::vector<RawEntry> entries = kThreeImages;
        entries[0] = first;
        return entries;
    };
    const auto withLast = [](std::uint32_t byteSize, std::uint32_t offset) {
        std::vector<RawEntry> entries = kThreeImages;
        entries[2].byteSize = byteSize;
        entries[2].offset = offset;
        return entries;
    };
    // The limits in numbers: the directory ends at 54, so an image at 53 overlaps it, and 194 + 61
    // = 255 passes the end at 254. With a count of 16 the directory would end at 6 + 256 = 262. In
    // the wrapping case 0xFFFFFF80 + 0x100 becomes 0x80 in 32 bits, which would look as if it lay
    // inside the file.
    const Case cases[] = {
        {"reserved field set", kThreeImages, 3, 1, 1},
        {"a cursor file", kThreeImages, 3, 2, 0},
        {"resource type 0", kThreeImages, 3, 0, 0},
        {"no images", kThreeImages, 0, 1, 0},
        {"more entries than the file holds", kThreeImages, 0xFFFF, 1, 0},
        {"directory running 8 bytes past the end", kThreeImages, 16, 1, 0},
        // A fourth entry is read from the image data, and the first image now lies inside the directory.
        {"count of one entry more than written", kThreeImages, 4, 1, 0},
        {"image of no bytes", withFirst({16, 16, 16, 0, 1, 4, 0, 54}), 3, 1, 0},
        {"image inside the directory", withFirst({16, 16, 16, 0, 1, 4, 10, 53}), 3, 1, 0},
        {"image over the file header", withFirst({16, 16, 16, 0, 1, 4, 10, 0}), 3, 1, 0},
        {"image one byte past the end", withLast(61, 194), 3, 1, 0},
        {"image starting at the end", withLast(1, 254), 3, 1, 0},
        {"image starting past the end", withLast(1, 1000), 3, 1, 0},
        {"huge image size", withLast(0xFFFFFFFF, 194), 3, 1, 0},
        {"huge offset", withLast(60, 0xFFFFFFFF), 3, 1, 0},
        {"offset and size wrapping around 32 bits", withLast(0x100, 0xFFFFFF80), 3, 1, 0},
    };
    for (const Case& c : cases) {
        const Bytes file = IconFile(c.entries, 200, c.count, c.type, c.reserved);
        EXPECT_FALSE(ParseExactCopy(file, file.size()).has_value()) << c.what;
    }
}

TEST(IcoReader, ChoosesTheExactSizeElseTheLargest)
{
    // Width and height are what the choice depends on here; the other fields are the same in every
    // entry.
    const auto entry = [](int w, int h) { return IcoEntry{w, h, 16, 1, 4, 100, 22}; };
    struct Case {
        const char* what;
        std::vector<IcoEntry> entries;
        int wantedWidth;
        int wantedHeight;
        // An index into the entries, or nothing when there is no entry to choose.
        std::optional<std::size_t> chosen;
    };
    // Area decides when no entry matches exactly: 64 x 8 = 512 loses to 24 x 24 = 576 despite
    // being wider. 20 x 20, 40 x 10 and 10 x 40 all have 400, and the first one wins.
    const Case cases[] = {
        {"exact size among others", {entry(16, 16), entry(32, 32), entry(48, 48)}, 32, 32, 1},
        {"exact size before a larger one", {entry(256, 256), entry(32, 32)}, 32, 32, 1},
        {"exact size wins over a wider one of that height", {entry(48, 32), entry(32, 32)}, 32, 32, 1},
        {"first of two exact sizes", {entry(16, 16), entry(32, 32), entry(32, 32)}, 32, 32, 1},
        {"no exact size: the largest", {entry(16, 16), entry(48, 48), entry(24, 24)}, 32, 32, 1},
        {"no exact size: largest by area", {entry(64, 8), entry(24, 24)}, 32, 32, 1},
        {"no exact size: the first of equal areas", {entry(20, 20), entry(40, 10), entry(10, 40)}, 32, 32, 0},
        {"256 read from a 0", {entry(48, 48), entry(256, 256)}, 256, 256, 1},
        {"a single image of another size", {entry(16, 16)}, 32, 32, 0},
        {"empty directory", {}, 32, 32, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseIcoEntry(c.entries, c.wantedWidth, c.wantedHeight), c.chosen) << c.what;
}

TEST(IcoReader, EncodedImageDataIsWhereTheEntryPoints)
{
    const Bytes colour = Pattern(static_cast<std::size_t>(ColourBitsSize(20, 7)), 5);
    const Bytes mask = Pattern(static_cast<std::size_t>(MaskBitsSize(20, 7)), 6);
    const Bytes file = EncodeIcoFile(20, 7, colour, mask);

    const auto entries = ParseExactCopy(file, file.size());

    ASSERT_TRUE(entries.has_value());
    ASSERT_EQ(entries->size(), 1u);
    const IcoEntry& entry = entries->front();
    // 20 x 7 gives 84 colour and 28 mask bytes, so 22 + (104 + 84 + 28) = 238, the end of the
    // file.
    ASSERT_EQ(entry.offset + entry.byteSize, file.size());
    // The image data starts with its own header: 40 bytes, width 20, height 14.
    EXPECT_EQ(U32At(file, entry.offset), 40u);
    EXPECT_EQ(U32At(file, entry.offset + 4), 20u);
    EXPECT_EQ(U32At(file, entry.offset + 8), 14u);
    // Counted back from the end: the colour bits run from 238 - 112 = 126 to 238 - 28 = 210, where
    // the mask begins.
    EXPECT_EQ(Bytes(file.end() - static_cast<std::ptrdiff_t>(colour.size() + mask.size()),
                    file.end() - static_cast<std::ptrdiff_t>(mask.size())),
              colour);
}

}  // namespace
