// What the program's exe makes the system load before its first line runs: only the DLLs that any
// window program loads. Everything else (the shell, the common dialogs, the network functions) is
// loaded when first needed; linked the usual way, each made start-up under Wine longer.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Fixtures.h"

namespace {

// The program's exe, as the test command names it.
std::string ProgramExe()
{
    std::optional<std::string> exe = testing_support::PathFromEnvironment("ZEFIROLO_EXE");
    return exe ? *exe : std::string();
}

template <class T>
T At(const std::vector<unsigned char>& image, std::size_t offset)
{
    T value{};
    if (offset + sizeof value <= image.size())
        std::memcpy(&value, image.data() + offset, sizeof value);
    return value;
}

// The names of the DLLs in the exe's import table, in upper case, read from the file itself.
std::set<std::string> ImportedDlls(const std::vector<unsigned char>& image)
{
    const auto peOffset = static_cast<std::size_t>(At<IMAGE_DOS_HEADER>(image, 0).e_lfanew);
    const auto file = At<IMAGE_FILE_HEADER>(image, peOffset + 4);
    const std::size_t optional = peOffset + 4 + sizeof(IMAGE_FILE_HEADER);
    const bool wide = At<WORD>(image, optional) == IMAGE_NT_OPTIONAL_HDR64_MAGIC;
    const std::size_t directories = optional + (wide ? offsetof(IMAGE_OPTIONAL_HEADER64, DataDirectory)
                                                     : offsetof(IMAGE_OPTIONAL_HEADER32, DataDirectory));
    const auto imports =
        At<IMAGE_DATA_DIRECTORY>(image, directories + IMAGE_DIRECTORY_ENTRY_IMPORT * sizeof(IMAGE_DATA_DIRECTORY));
    const std::size_t sections = optional + file.SizeOfOptionalHeader;
    auto fileOffset = [&](DWORD rva) -> std::size_t {
        for (WORD i = 0; i < file.NumberOfSections; ++i) {
            auto section = At<IMAGE_SECTION_HEADER>(image, sections + i * sizeof(IMAGE_SECTION_HEADER));
            if (rva >= section.VirtualAddress && rva < section.VirtualAddress + section.Misc.VirtualSize)
                return rva - section.VirtualAddress + section.PointerToRawData;
        }
        return image.size();
    };
    std::set<std::string> names;
    for (std::size_t entry = fileOffset(imports.VirtualAddress);; entry += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
        auto descriptor = At<IMAGE_IMPORT_DESCRIPTOR>(image, entry);
        if (descriptor.Name == 0)
            break;
        std::string name;
        for (std::size_t at = fileOffset(descriptor.Name); at < image.size() && image[at]; ++at)
            name += static_cast<char>(std::toupper(image[at]));
        names.insert(name);
    }
    return names;
}

TEST(Startup, TheExeLinksOnlyTheDllsEveryWindowProgramLoads)
{
    ASSERT_FALSE(ProgramExe().empty()) << "ZEFIROLO_EXE does not name the program";
    std::vector<unsigned char> image = testing_support::ReadFileBytes(ProgramExe());
    ASSERT_GT(image.size(), 4096u) << ProgramExe();
    std::set<std::string> imported = ImportedDlls(image);
    EXPECT_TRUE(imported.count("USER32.DLL"));  // the table was read
    const std::set<std::string> allowed{"KERNEL32.DLL", "USER32.DLL", "GDI32.DLL", "MSVCRT.DLL"};
    for (const std::string& name : imported)
        EXPECT_TRUE(allowed.count(name)) << name << " is loaded before the program starts";
}

}  // namespace
