// Saving in full colour at every size, as the Save As dialog's "Icons, full colour, every size" saves a
// capture: the captured file's icon at each size as the shell gives it, encoded into one icon file
// (main/CaptureFiles.h); against the shell's own extraction of the same sizes alone, the icons got and
// destroyed.
#include "Benches.h"
#include "Folders.h"

#include <windows.h>

#include <string>
#include <vector>

#include "icon/FullColourIco.h"
#include "icon/FullColourWriter.h"
#include "lists/FileListBox.h"
#include "main/CaptureFiles.h"
#include "main/Unit1.h"
#include "platform/AnsiText.h"
#include "platform/ComApartment.h"
#include "platform/Handles.h"
#include "platform/ShellIconAtSize.h"
#include "vcl/Image.h"

namespace {

// In the order the save asks for them, the largest first: the shell's cost of a size depends on what
// it was asked before.
std::vector<UniqueIcon> ExtractEverySize(const std::wstring& path)
{
    std::vector<UniqueIcon> icons(std::size(kFullColourIconSizes));
    for (std::size_t i = icons.size(); i-- > 0;)
        icons[i] = ShellIconAtSize(path, kFullColourIconSizes[i]);
    return icons;
}

// The encoding alone, of the icons the shell gave at the sizes asked; where it gave another size (a
// handler that answers at a size of its own) the save leaves that one out, and so does this.
double SecondsToEncode(const std::wstring& path)
{
    const std::vector<UniqueIcon> icons = ExtractEverySize(path);
    std::vector<HICON> handles;  // borrowed from icons
    for (std::size_t i = 0; i < icons.size(); ++i) {
        if (IconWidth(icons[i].get()) == kFullColourIconSizes[i])
            handles.push_back(icons[i].get());
    }
    return handles.empty() ? 0 : Seconds([&] { WriteFullColourIconFile(handles); });
}

// The count of images in the bytes of an icon file; 0 for bytes that are none.
int ImagesIn(const std::vector<std::uint8_t>& bytes)
{
    if (bytes.size() < 6 || bytes[0] != 0 || bytes[1] != 0 || bytes[2] != 1 || bytes[3] != 0)
        return 0;
    return bytes[4] | bytes[5] << 8;
}

}  // namespace

void BenchFullColourSave(BenchTable& table, TForm1& form, const ReleasedPrograms& programs)
{
    const ComApartment apartment;  // the PNG encoder and some icon handlers are COM objects
    // A program with its own icon, and files of types whose icons the shell keeps.
    const std::string folder = FixtureFolder("zefirolo-bench-save", 0);
    CopyFileA(programs.program.c_str(), (folder + "\\zefirolo.exe").c_str(), FALSE);
    for (const char* name : {"appunti.txt", "immagine.bmp", "pagina.html"}) {
        UniqueFile made(
            CreateFileA((folder + "\\" + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    }
    TFileListBox& list = *form.FileListBox1;
    list.SetDirectory(folder);
    const int count = list.Count();

    Rounds save, extraction, encoding;
    bool saved = true;
    int everySize = 0;
    for (int round = 0; round < 7; ++round) {
        double saving = 0, extracting = 0, encodingAlone = 0;
        for (int i = 0; i < count; ++i) {
            // Captured as the user captures it, then saved as the program saves it.
            list.SetItemIndex(i);
            form.FileListBox1Click(&list);
            const std::wstring path = list.WideFileName();
            auto saveOnce = [&] {
                std::vector<std::uint8_t> bytes;
                saving += Seconds([&] {
                    bytes = CaptureFileBytes(form.Image1->Picture().Icon(), CaptureSource{path, std::nullopt},
                                             CaptureFileType::FullColourIcon);
                });
                const int images = ImagesIn(bytes);
                saved = saved && images > 0;
                everySize += round == 0 && images == static_cast<int>(std::size(kFullColourIconSizes));
            };
            InTurns(round, saveOnce, [&] { extracting += Seconds([&] { ExtractEverySize(path); }); });
            encodingAlone += SecondsToEncode(path);
        }
        save.Add(saving / count);
        extraction.Add(extracting / count);
        encoding.Add(encodingAlone / count);
    }
    table.Add("every full-colour save gave an icon file (1 = yes)", saved && count > 0 ? 1.0 : 0.0, "",
              Target::Exactly(1));
    table.Add("full-colour files holding all four sizes, of " + std::to_string(count) + " files saved",
              static_cast<double>(everySize), "", Target::None());
    table.Add("saving in full colour at every size: ms per file", save.Times(1000), "ms", Target::None());
    table.Add("the shell's extraction of the same sizes alone: ms per file", extraction.Times(1000), "ms",
              Target::None());
    table.Add("of the save, the encoding alone of the icons the shell gave: ms per file", encoding.Times(1000), "ms",
              Target::None());
    table.Add("saving in full colour at every size / the shell's extraction of the same sizes alone",
              save.Per(extraction), "x", Target::AtMost(1.2));
}
