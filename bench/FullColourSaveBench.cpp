// Saving in full colour at every size: the file's icon at each size the file type holds, as the shell
// gives each, encoded into one icon file; against the shell's own extraction of the same sizes alone,
// the icons got and destroyed.
#include "Benches.h"
#include "Folders.h"

#include <windows.h>

#include <string>
#include <vector>

#include "icon/FullColourIco.h"
#include "icon/FullColourWriter.h"
#include "platform/AnsiText.h"
#include "platform/ComApartment.h"
#include "platform/Handles.h"
#include "platform/ShellIconAtSize.h"

namespace {

std::vector<UniqueIcon> IconsAtEverySize(const std::wstring& path)
{
    std::vector<UniqueIcon> icons;
    for (int size : kFullColourIconSizes)
        icons.push_back(ShellIconAtSize(path, size));
    return icons;
}

bool AllThere(const std::vector<UniqueIcon>& icons)
{
    for (const UniqueIcon& icon : icons) {
        if (!icon)
            return false;
    }
    return true;
}

std::vector<std::uint8_t> SavedInFullColour(const std::wstring& path)
{
    const std::vector<UniqueIcon> icons = IconsAtEverySize(path);
    std::vector<HICON> handles;  // borrowed from icons
    for (const UniqueIcon& icon : icons)
        handles.push_back(icon.get());
    return WriteFullColourIconFile(handles);
}

std::wstring ThisExe()
{
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return path;
}

}  // namespace

void BenchFullColourSave(BenchTable& table, TForm1&)
{
    const ComApartment apartment;  // the PNG encoder and some icon handlers are COM objects
    // A program with its own icon (this one, which holds the program's resources), and files of types
    // whose icons the shell keeps.
    const std::string folder = FixtureFolder("zefirolo-bench-save", 0);
    std::vector<std::wstring> candidates = {ThisExe()};
    for (const char* name : {"appunti.txt", "immagine.bmp", "pagina.html"}) {
        const std::string path = folder + "\\" + name;
        UniqueFile made(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
        candidates.push_back(WideFromAnsi(path));
    }
    // Only files whose icon the shell gives at every size can be saved so.
    std::vector<std::wstring> files;
    for (const std::wstring& path : candidates) {
        if (AllThere(IconsAtEverySize(path)))
            files.push_back(path);
    }
    table.Add("files of the full-colour save whose icon the shell gives at every size (of " +
                  std::to_string(candidates.size()) + ")",
              static_cast<double>(files.size()), "", Target::AtLeast(1));
    if (files.empty())
        return;

    Rounds save, extraction;
    bool saved = true;
    for (int round = 0; round < 7; ++round) {
        double saving = 0, extracting = 0;
        auto saveAll = [&] {
            for (const std::wstring& path : files) {
                std::vector<std::uint8_t> bytes;
                saving += Seconds([&] { bytes = SavedInFullColour(path); });
                saved = saved && !bytes.empty();
            }
        };
        auto extractAll = [&] {
            for (const std::wstring& path : files)
                extracting += Seconds([&] { IconsAtEverySize(path); });
        };
        // In turns which comes first, so that neither always meets the shell's caches as the other left them.
        if (round % 2) {
            extractAll();
            saveAll();
        } else {
            saveAll();
            extractAll();
        }
        save.Add(saving / static_cast<double>(files.size()));
        extraction.Add(extracting / static_cast<double>(files.size()));
    }
    table.Add("every full-colour save gave its bytes (1 = yes)", saved ? 1.0 : 0.0, "", Target::Exactly(1));
    table.Add("saving in full colour at every size: ms per file", save.Times(1000), "ms", Target::None());
    table.Add("the shell's extraction of the same sizes alone: ms per file", extraction.Times(1000), "ms",
              Target::None());
    table.Add("saving in full colour at every size / the shell's extraction of the same sizes alone",
              save.Per(extraction), "x", Target::AtMost(1.2));
}
