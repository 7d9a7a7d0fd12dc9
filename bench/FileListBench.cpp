// Reading big folders into the file list, against the bare enumeration with one sort, and against a
// standard sorted list box filled one name at a time.
#include "Benches.h"

#include <algorithm>
#include <string>
#include <vector>

#include "lists/FileListBox.h"
#include "main/Unit1.h"
#include "platform/Handles.h"
#include "vcl/Application.h"

namespace {

// A folder of `count` empty files, made once and kept for later runs.
std::string FixtureFolder(int count)
{
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    std::string folder = std::string(temp) + "zefirolo-bench-" + std::to_string(count);
    std::string done = folder + ".ready";
    if (GetFileAttributesA(done.c_str()) != INVALID_FILE_ATTRIBUTES)
        return folder;
    CreateDirectoryA(folder.c_str(), nullptr);
    std::printf("making %d files in %s ...\n", count, folder.c_str());
    std::fflush(stdout);
    for (int i = 0; i < count; ++i) {
        // Names in no particular order, of mixed case, so that the sort has work to do.
        unsigned scrambled = static_cast<unsigned>(i) * 2654435761u;
        std::string name = folder + "\\" + (i % 2 ? "File_" : "file_") + std::to_string(scrambled) + ".dat";
        UniqueFile file(CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    }
    UniqueFile marker(CreateFileA(done.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    return folder;
}

std::vector<std::string> EnumerateAndSort(const std::string& folder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA entry;
    UniqueFind find(FindFirstFileA((folder + "\\*.*").c_str(), &entry));
    if (find) {
        do {
            if (!(entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)))
                names.emplace_back(entry.cFileName);
        } while (FindNextFileA(find.get(), &entry));
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.c_str(), -1, b.c_str(), -1) == CSTR_LESS_THAN;
    });
    return names;
}

void FillSortedListBox(HWND parent, const std::vector<std::string>& names)
{
    // Shown, in the file list's place, as the list it stands against.
    HWND list = CreateWindowExA(WS_EX_CLIENTEDGE, "LISTBOX", "",
                                WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_SORT | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT,
                                8, 112, 145, 137, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
    for (const std::string& name : names)
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    DestroyWindow(list);
}

}  // namespace

void BenchFileList(BenchTable& table, TForm1& form)
{
    for (int count : {10000, 100000}) {
        std::string folder = FixtureFolder(count);
        std::string elsewhere = form.FileListBox1->Directory();
        int runs = count > 10000 ? 3 : 5;

        // Each run reads the big folder into a list that shows the small one; going back is not timed.
        double list = 1e300;
        for (int run = 0; run < runs; ++run) {
            form.FileListBox1->SetDirectory(elsewhere);
            list = std::min(list, BestSeconds(1, [&] { form.FileListBox1->SetDirectory(folder); }));
        }
        form.FileListBox1->SetDirectory(elsewhere);
        std::vector<std::string> names;
        double bare = BestSeconds(runs, [&] { names = EnumerateAndSort(folder); });
        double sortedBox = BestSeconds(1, [&] { FillSortedListBox(form.Handle(), names); });
        double sortedBoxWhole = sortedBox + bare;  // enumeration plus one insertion at a time

        std::string size = std::to_string(count / 1000) + "k";
        table.Add({"file list, " + size + " files: seconds", list, "s", "", true});
        table.Add({"file list / (enumeration + one sort), " + size, list / bare, "x", "<= 1.3", list / bare <= 1.3});
        table.Add({"sorted list box one at a time / file list, " + size, sortedBoxWhole / list, "x", ">= 2",
                   sortedBoxWhole / list >= 2.0});
        if (form.FileListBox1->Count() != static_cast<int>(names.size()))
            std::printf("warning: the list holds %d names, the enumeration %zu\n", form.FileListBox1->Count(),
                        names.size());
    }
}
