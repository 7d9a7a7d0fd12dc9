// Reading big folders into the file list, against the floor (the bare enumeration), against the
// enumeration with one sort, and against the classic way: a sorted list box, hidden, filled one name at
// a time after the same enumeration. Opening a big folder as the user does, in the folder list, which
// moves the file list there too, until both are painted, against the enumeration with one sort. Then
// leaving the big folder for a small one, against reading the small one from another small folder:
// clearing must not cost per item.
#include "Benches.h"
#include "Folders.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "lists/DirectoryListBox.h"
#include "lists/FileListBox.h"
#include "main/Unit1.h"
#include "platform/Handles.h"

namespace {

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
    TDirectoryListBox& folders = *form.DirectoryListBox1;
    // The small folder left for, and another small one it is read from for comparison.
    const std::string small = FixtureFolder("zefirolo-bench-small", 50);
    const std::string otherSmall = FixtureFolder("zefirolo-bench-small-other", 50);
    for (int count : {10000, 100000}) {
        const std::string big = FixtureFolder("zefirolo-bench-" + std::to_string(count), count);
        const int runs = count > 10000 ? 3 : 5;
        const std::size_t expected = Enumerate(big).size();

        // Interleaved runs, so that a busy spell of the machine falls on every measure alike.
        double read = 1e300, leave = 1e300, readSmall = 1e300, floor = 1e300, baseline = 1e300, classic = 1e300,
               open = 1e300;
        bool listFilled = true, classicFilled = true, openFilled = true;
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

            folders.SetDirectory(small);
            UpdateWindow(form.Handle());
            open = std::min(open, BestSeconds(1, [&] {
                folders.SetDirectory(big);
                UpdateWindow(form.Handle());
            }));
            openFilled = openFilled && static_cast<std::size_t>(list.Count()) == expected &&
                         folders.Item(folders.ItemIndex()) == big.substr(big.find_last_of('\\') + 1);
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
        table.Add({"opening the folder in the folder list, both lists painted: seconds, " + size, open, "s", "", true});
        table.Add({"both lists show the opened folder, " + size + " (1 = yes)", openFilled ? 1.0 : 0.0, "", "== 1",
                   openFilled});
        // The target is set for the big folder: in the smaller one the fixed part (entering the folder,
        // the volume query, building and painting the folder list) weighs more.
        const bool big100k = count == 100000;
        table.Add({"opening, both lists painted / (enumeration + one CompareStringA sort), " + size, open / baseline, "x",
                   big100k ? "<= 0.7" : "", !big100k || open / baseline <= 0.7});
        table.Add({"leaving the " + size + " folder for a small one: seconds", leave, "s", "", true});
        table.Add({"leaving the " + size + " folder / reading the small one", leave / readSmall, "x", "<= 2",
                   leave / readSmall <= 2.0});
    }
}
