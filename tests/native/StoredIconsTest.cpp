// The reader of stored icons on the host: every icon group of Wine's own modules, read by the program,
// is the icon file that icoutils' wrestool extracts of that group, byte for byte; a group is found by
// its place and by its number; an icon file reads back as its images; and damaged modules (cut short
// anywhere, or pointing outside themselves) give nothing rather than stepping outside the file.
#include "icon/StoredIcons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "FileBytes.h"

namespace {

using file_bytes::Bytes;
using file_bytes::U32At;

const std::string kWineModules = "/usr/lib/x86_64-linux-gnu/wine/x86_64-windows/";

Bytes FileContents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string CommandOutput(const std::string& command)
{
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return output;
    char buffer[4096];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, read);
    pclose(pipe);
    return output;
}

// The group names as wrestool lists them, in the order of the resource directory.
std::vector<std::string> GroupNames(const std::string& module)
{
    const std::string listing = CommandOutput("wrestool -l -t 14 '" + module + "'");
    std::vector<std::string> names;
    const std::regex name("--name=('[^']*'|[0-9]+)");
    for (auto match = std::sregex_iterator(listing.begin(), listing.end(), name); match != std::sregex_iterator();
         ++match)
        names.push_back((*match)[1].str());
    return names;
}

Bytes WrestoolGroup(const std::string& module, const std::string& name, const std::string& options = "")
{
    const std::string bytes = CommandOutput("wrestool -x " + options + " -t 14 --name=" + name + " '" + module + "'");
    return Bytes(bytes.begin(), bytes.end());
}

// wrestool's file is the program's byte for byte, header, directory and images, and then as many more
// bytes as the group resource is long, which no entry names (wrestool leaves them unwritten: zeros, or
// whatever its memory held).
void ExpectWrestoolsFile(const Bytes& ours, const Bytes& wrestools, std::size_t groupSize, const std::string& what)
{
    ASSERT_EQ(wrestools.size(), ours.size() + groupSize) << what;
    EXPECT_TRUE(std::equal(ours.begin(), ours.end(), wrestools.begin())) << what;
}

class WineModule : public testing::TestWithParam<const char*> {};

TEST_P(WineModule, EveryGroupIsTheIconFileWrestoolExtracts)
{
    const std::string module = kWineModules + GetParam();
    const Bytes bytes = FileContents(module);
    ASSERT_FALSE(bytes.empty()) << module;
    const std::vector<std::string> names = GroupNames(module);
    ASSERT_FALSE(names.empty()) << "wrestool lists no group in " << module;
    const MemoryBytes file(bytes);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto icon = ReadModuleIconGroup(file, static_cast<int>(i));
        ASSERT_TRUE(icon) << module << " group " << i << " (" << names[i] << ")";
        ExpectWrestoolsFile(StoredIconFile(*icon), WrestoolGroup(module, names[i]),
                            WrestoolGroup(module, names[i], "--raw").size(), module + " group " + names[i]);
        if (names[i][0] != '\'') {
            const auto byNumber = ReadModuleIconGroup(file, -std::stoi(names[i]));
            ASSERT_TRUE(byNumber) << names[i];
            EXPECT_EQ(StoredIconFile(*byNumber), StoredIconFile(*icon)) << names[i];
        }
    }
    EXPECT_FALSE(ReadModuleIconGroup(file, static_cast<int>(names.size()))) << "a group past the last";
    EXPECT_FALSE(ReadModuleIconGroup(file, -65536)) << "a number no group has";
}

INSTANTIATE_TEST_SUITE_P(Modules, WineModule,
                         testing::Values("notepad.exe", "regedit.exe", "winecfg.exe", "user32.dll", "comctl32.dll",
                                         "shell32.dll"));

TEST(StoredIcons, NotepadsGroupHoldsItsTenImagesWithTheStoredPng)
{
    const Bytes bytes = FileContents(kWineModules + "notepad.exe");
    const auto icon = ReadStoredIcon(MemoryBytes(bytes), 0);
    ASSERT_TRUE(icon);
    ASSERT_EQ(icon->images.size(), 10u);
    const auto largest = LargestStoredImage(*icon);
    ASSERT_TRUE(largest);
    const StoredIconImage& image = icon->images[*largest];
    EXPECT_EQ(image.PixelWidth(), 256);
    EXPECT_TRUE(image.IsPng());
    EXPECT_EQ(image.bytes.size(), 28174u);
}

TEST(StoredIcons, AnIconFileReadsBackAsItsImagesInItsOrder)
{
    const Bytes notepad = FileContents(kWineModules + "notepad.exe");
    const auto group = ReadModuleIconGroup(MemoryBytes(notepad), 0);
    ASSERT_TRUE(group);
    const Bytes file = StoredIconFile(*group);
    const auto again = ReadStoredIcon(MemoryBytes(file), 5);  // an icon file has one icon, whatever the index
    ASSERT_TRUE(again);
    EXPECT_EQ(StoredIconFile(*again), file);
}

TEST(StoredIcons, TheLargestImageIsTheFirstOfTheMostBitsAmongTheLargest)
{
    StoredIcon icon;
    icon.images = {{32, 32, 16, 0, 1, 4, {1}},
                   {48, 48, 0, 0, 1, 8, {2}},
                   {48, 48, 0, 0, 1, 32, {3}},
                   {16, 16, 0, 0, 1, 32, {4}},
                   {48, 48, 0, 0, 1, 32, {5}}};
    EXPECT_EQ(LargestStoredImage(icon), 2u);
    icon.images.push_back({0, 0, 0, 0, 1, 4, {6}});  // 0 stands for 256
    EXPECT_EQ(LargestStoredImage(icon), 5u);
    EXPECT_FALSE(LargestStoredImage(StoredIcon{}));
}

// Cut short at any length, a module holds its group whole or not at all.
TEST(StoredIcons, AModuleCutShortGivesTheWholeGroupOrNothing)
{
    const Bytes notepad = FileContents(kWineModules + "notepad.exe");
    const auto whole = ReadModuleIconGroup(MemoryBytes(notepad), 0);
    ASSERT_TRUE(whole);
    const Bytes expected = StoredIconFile(*whole);
    std::size_t readable = 0;
    for (std::size_t length = 0; length < notepad.size(); length += 997) {
        const Bytes cut(notepad.begin(), notepad.begin() + static_cast<std::ptrdiff_t>(length));
        const auto icon = ReadModuleIconGroup(MemoryBytes(cut), 0);
        if (icon) {
            EXPECT_EQ(StoredIconFile(*icon), expected) << "cut at " << length;
            ++readable;
        }
    }
    EXPECT_LT(readable, notepad.size() / 997) << "a short file gave the group every time";
}

// A module whose headers point outside it: each field set to values past the file's end.
TEST(StoredIcons, AModuleThatPointsOutsideItselfGivesNothing)
{
    const Bytes notepad = FileContents(kWineModules + "notepad.exe");
    const std::size_t pe = U32At(notepad, 0x3C);
    struct Field {
        const char* name;
        std::size_t offset;
        std::size_t width;
    };
    // The PE offset, the section count, the optional header's size, the resource directory's address,
    // and the first section's address, raw size and raw offset.
    const std::size_t sections = pe + 24 + (notepad.at(pe + 20) | notepad.at(pe + 21) << 8);
    const Field fields[] = {{"e_lfanew", 0x3C, 4},
                            {"NumberOfSections", pe + 6, 2},
                            {"SizeOfOptionalHeader", pe + 20, 2},
                            {"resource RVA", pe + 24 + 112 + 16, 4},
                            {"VirtualAddress", sections + 12, 4},
                            {"SizeOfRawData", sections + 16, 4},
                            {"PointerToRawData", sections + 20, 4}};
    for (const Field& field : fields) {
        for (std::uint32_t value : {0x7FFFFFF0u, 0xFFFFFFFFu, 0xFFFFu}) {
            Bytes damaged = notepad;
            for (std::size_t b = 0; b < field.width; ++b)
                damaged.at(field.offset + b) = static_cast<std::uint8_t>(value >> (8 * b));
            // Must not read outside the buffer (the sanitizers watch); any group it still finds is whole.
            const auto icon = ReadModuleIconGroup(MemoryBytes(damaged), 0);
            if (icon) {
                EXPECT_FALSE(icon->images.empty()) << field.name;
            }
        }
    }
}

TEST(StoredIcons, BytesThatAreNeitherModuleNorIconFileHoldNoIcon)
{
    for (const Bytes& bytes : {Bytes{}, Bytes{'M'}, Bytes{'M', 'Z'}, Bytes(64, 'M'), Bytes{0, 0, 1, 0, 0, 0},
                               Bytes{'h', 'e', 'l', 'l', 'o'}})
        EXPECT_FALSE(ReadStoredIcon(MemoryBytes(bytes), 0));
}

}  // namespace
