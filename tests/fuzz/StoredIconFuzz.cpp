// libFuzzer target for the reader of stored icons: any input is read as a module and as an icon file,
// at a few group indices and numbers. The reader must never step outside the input, and any icon it
// gives must be written as an icon file that reads back as the same images.
#include <cstdint>
#include <cstdlib>

#include "icon/IcoFormat.h"
#include "icon/StoredIcons.h"

namespace {

void CheckIcon(const std::optional<StoredIcon>& icon)
{
    if (!icon)
        return;
    if (icon->images.empty())
        std::abort();
    const std::vector<std::uint8_t> file = StoredIconFile(*icon);
    const auto again = ReadIconFileImages(MemoryBytes(file));
    if (!again || again->images.size() != icon->images.size())
        std::abort();
    for (std::size_t i = 0; i < icon->images.size(); ++i)
        if (again->images[i].bytes != icon->images[i].bytes || again->images[i].bitCount != icon->images[i].bitCount)
            std::abort();
    LargestStoredImage(*icon);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const MemoryBytes file({data, size});
    for (int index : {0, 1, 2, -1, -3, -768})
        CheckIcon(ReadModuleIconGroup(file, index));
    CheckIcon(ReadStoredIcon(file, 0));
    return 0;
}
