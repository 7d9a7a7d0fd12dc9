// Saving in full colour, as the Save As dialog's "Icons, full colour, every size" saves a capture: the
// icon the captured file stores, found where the shell says it is and written as one icon file
// (main/CaptureFiles.h); against reading the group's bytes alone: the same location asked, and the
// group and its images read from the file, nothing written.
#include "Benches.h"
#include "Folders.h"

#include <windows.h>

#include <string>
#include <vector>

#include "icon/StoredIcons.h"
#include "lists/FileListBox.h"
#include "main/CaptureFiles.h"
#include "main/Unit1.h"
#include "platform/AnsiText.h"
#include "platform/ComApartment.h"
#include "platform/Handles.h"
#include "platform/IconLocation.h"
#include "platform/StoredIconAt.h"
#include "vcl/Image.h"

namespace {

// The bytes of the group's images, as the file stores them; 0 where nothing is stored.
std::size_t ReadGroupAlone(const std::wstring& path)
{
    const std::optional<IconLocation> location = IconLocationOf(path);
    const std::optional<StoredIcon> stored = location ? StoredIconAt(*location) : std::nullopt;
    std::size_t bytes = 0;
    if (stored)
        for (const StoredIconImage& image : stored->images)
            bytes += image.bytes.size();
    return bytes;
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
    list.SetDirectory(WideFromAnsi(folder));
    const int count = list.Count();

    // Only the files whose icon is stored are timed: for the others the save asks the shell for each size.
    std::vector<int> storing;
    for (int i = 0; i < count; ++i) {
        list.SetItemIndex(i);
        if (ReadGroupAlone(list.FileName()) > 0)
            storing.push_back(i);
    }
    Rounds save, reading;
    bool saved = true;
    for (int round = 0; round < 7; ++round) {
        double saving = 0, readingAlone = 0;
        for (int i : storing) {
            // Captured as the user captures it, then saved as the program saves it.
            list.SetItemIndex(i);
            form.FileListBox1Click(&list);
            const std::wstring path = list.FileName();
            auto saveOnce = [&] {
                std::vector<std::uint8_t> bytes;
                saving += Seconds([&] {
                    bytes = CaptureFileBytes(form.Image1->Picture().Icon(), CaptureSource{path, std::nullopt},
                                             CaptureFileType::FullColourIcon);
                });
                saved = saved && ImagesIn(bytes) > 0;
            };
            std::size_t read = 0;
            InTurns(round, saveOnce, [&] { readingAlone += Seconds([&] { read = ReadGroupAlone(path); }); });
            saved = saved && read > 0;
        }
        const double files = storing.empty() ? 1.0 : static_cast<double>(storing.size());
        save.Add(saving / files);
        reading.Add(readingAlone / files);
    }
    table.Add("every full-colour save of a stored group gave an icon file (1 = yes)",
              saved && !storing.empty() ? 1.0 : 0.0, "", Target::Exactly(1));
    table.Add("files whose icon is stored, of " + std::to_string(count), static_cast<double>(storing.size()), "",
              Target::None());
    table.Add("saving the stored group: ms per file", save.Times(1000), "ms", Target::None());
    table.Add("reading the group's bytes alone (its location asked, its images read): ms per file", reading.Times(1000),
              "ms", Target::None());
    table.Add("saving the stored group / reading the group's bytes alone", save.Per(reading), "x", Target::AtMost(1.2));
}
