// Reading big folders into the file list, against the floor (the bare enumeration), against the
// enumeration with one sort, and against the classic way: a sorted list box, hidden, filled one name at
// a time after the same enumeration. Then leaving the big folder for a small one, against reading the
// small one from another small folder: clearing must not cost per item.
#include "Benches.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "lists/FileListBox.h"
#include "main/Unit1.h"
#include "platform/Handles.h"

namespace {

// A folder of `count` empty files, made once and kept for later runs.
std::string FixtureFolder(const std::string& name, int count)
{
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    std::string folder = std::string(temp) + name;
    std::string done = folder + ".ready";
    if (GetFileAttributesA(done.c_str()) != INVALID_FILE_ATTRIBUTES)
        return folder;
    CreateDirectoryA(folder.c_str(), nullptr);
    std::printf("making %d files in %s ...\n", count, folder.c_str());
    std::fflush(stdout);
    for (int i = 0; i < count; ++i) {
        // Names in no particular order, of mixed case, so that the sort has work to do.
        unsigned scrambled = static_cast<unsigned>(i) * 2654435761u;
        std::string file = folder + "\\" + (i % 2 ? "File_" : "file_") + std::to_string(scrambled) + ".dat";
        UniqueFile created(CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    }
    UniqueFile marker(CreateFileA(done.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    return folder;
}

// The floor: the names the list shows, as the file system gives them, in its order, read the cheapest
// way the ANSI calls offer (no short names, large fetches). The list itself reads the wide form with
// the short names, so any cost of that shows against this floor.
std::vector<std::string> Enumerate(const std::string& folder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA entry;
    UniqueFind find(FindFirstFileExA((folder + "\\*.*").c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch,
                                     nullptr, FIND_FIRST_EX_LARGE_FETCH));
    if (find) {
        do {
            if (!(entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)))
                names.emplace_back(entry.cFileName);
        } while (FindNextFileA(find.get(), &entry));
    }
    return names;
}

void SortWithoutRegardToCase(std::vector<std::string>& names)
{
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.c_str(), -1, b.c_str(), -1) == CSTR_LESS_THAN;
    });
}

// The classic way, done well: a sorted list box in the file list's place, hidden and with redraw off,
// its storage reserved, filled one name at a time after the enumeration. Returns its count.
int ReadIntoSortedListBox(HWND parent, const std::string& folder)
{
    HWND list = CreateWindowExA(WS_EX_CLIENTEDGE, "LISTBOX", "",
                                WS_CHILD | WS_VSCROLL | LBS_NOTIFY | LBS_SORT | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT,
                                8, 112, 145, 137, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    std::vector<std::string> names = Enumerate(folder);
    size_t bytes = 0;
    for (const std::string& name : names)
        bytes += name.size() + 1;
    SendMessageA(list, LB_INITSTORAGE, names.size(), static_cast<LPARAM>(bytes));
    for (const std::string& name : names)
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    DestroyWindow(list);
    return count;
}

}  // namespace

void BenchFileList(BenchTable& table, TForm1& form)
{
    TFileListBox& list = *form.FileListBox1;
    // The small folder left for, and another small one it is read from for comparison.
    const std::string small = FixtureFolder("zefirolo-bench-small", 50);
    const std::string otherSmall = FixtureFolder("zefirolo-bench-small-other", 50);
    for (int count : {10000, 100000}) {
        const std::string big = FixtureFolder("zefirolo-bench-" + std::to_string(count), count);
        const int runs = count > 10000 ? 3 : 5;
        const std::size_t expected = Enumerate(big).size();

        // Interleaved runs, so that a busy spell of the machine falls on every measure alike.
        double read = 1e300, leave = 1e300, readSmall = 1e300, floor = 1e300, baseline = 1e300, classic = 1e300;
        bool listFilled = true, classicFilled = true;
        for (int run = 0; run < runs; ++run) {
            list.SetDirectory(small);
            read = std::min(read, BestSeconds(1, [&] { list.SetDirectory(big); }));
            listFilled = listFilled && static_cast<std::size_t>(list.Count()) == expected;  // checked on the read itself
            leave = std::min(leave, BestSeconds(1, [&] { list.SetDirectory(small); }));
            list.SetDirectory(otherSmall);
            readSmall = std::min(readSmall, BestSeconds(1, [&] { list.SetDirectory(small); }));

            floor = std::min(floor, BestSeconds(1, [&] { Enumerate(big); }));
            baseline = std::min(baseline, BestSeconds(1, [&] {
                std::vector<std::string> names = Enumerate(big);
                SortWithoutRegardToCase(names);
            }));
            int classicCount = 0;
            classic = std::min(classic, BestSeconds(1, [&] { classicCount = ReadIntoSortedListBox(form.Handle(), big); }));
            classicFilled = classicFilled && static_cast<std::size_t>(classicCount) == expected;
        }

        const std::string size = std::to_string(count / 1000) + "k";
        table.Add({"floor: bare enumeration alone, " + size + " files: seconds", floor, "s", "", true});
        table.Add({"file list, " + size + " files: seconds", read, "s", "", true});
        table.Add({"file list / floor, " + size, read / floor, "x", "", true});
        table.Add({"file list holds every name after the timed read, " + size + " (1 = yes)", listFilled ? 1.0 : 0.0, "",
                   "== 1", listFilled});
        table.Add({"file list / (enumeration + one CompareStringA sort), " + size, read / baseline, "x", "<= 1.0",
                   read / baseline <= 1.0});
        table.Add({"sorted list box, hidden, one name at a time: seconds, " + size, classic, "s", "", true});
        table.Add({"sorted list box holds every name, " + size + " (1 = yes)", classicFilled ? 1.0 : 0.0, "", "== 1",
                   classicFilled});
        table.Add({"sorted list box, hidden, one at a time / file list, " + size, classic / read, "x", ">= 2",
                   classic / read >= 2.0});
        // What any list reading through the same enumeration could reach at most against it.
        table.Add({"sorted list box / floor (the bound of the ratio above), " + size, classic / floor, "x", "", true});
        table.Add({"leaving the " + size + " folder for a small one: seconds", leave, "s", "", true});
        table.Add({"leaving the " + size + " folder / reading the small one", leave / readSmall, "x", "<= 2",
                   leave / readSmall <= 2.0});
    }
}
