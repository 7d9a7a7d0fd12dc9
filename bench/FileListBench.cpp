// Reading big folders into the file list, against the floor (the cheapest enumeration the platform
// offers, which keeps no name), against the least any list of those names in the lists' order must do
// (the names read and sorted by the same keys), and against the classic way: a sorted list box,
// hidden, filled one name at a time after the same enumeration. Opening a big folder as the user does,
// in the folder list, which moves the file list there too, until both are painted, against the same
// reading and sort. Then leaving the big folder for a small one, against reading the small one from
// another small folder: clearing must not cost per item.
#include "Benches.h"
#include "Folders.h"

#include <string>
#include <vector>

#include "lists/DirectoryListBox.h"
#include "lists/FileListBox.h"
#include "main/Unit1.h"
#include "platform/AnsiText.h"

namespace {

// The classic way, done well: a sorted list box in the file list's place, hidden and with redraw off,
// its storage reserved, filled one name at a time after the enumeration. Returns its count.
int ReadIntoSortedListBox(HWND parent, const std::string& folder)
{
    HWND list = CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", L"",
                                WS_CHILD | WS_VSCROLL | LBS_NOTIFY | LBS_SORT | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT,
                                8, 112, 145, 137, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    std::vector<std::wstring> names = ListedNames(folder);
    size_t bytes = 0;
    for (const std::wstring& name : names)
        bytes += (name.size() + 1) * sizeof(wchar_t);
    SendMessageW(list, LB_INITSTORAGE, names.size(), static_cast<LPARAM>(bytes));
    for (const std::wstring& name : names)
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    int count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
    DestroyWindow(list);
    return count;
}

// The enumerations' times in one folder, round by round; a way that failed or miscounted in any round
// is no floor.
struct EnumerationTimes {
    const Enumeration* way;
    Rounds seconds;
    bool counted = true;
};

// The cheapest of the ways that counted right.
const EnumerationTimes* Cheapest(const std::vector<EnumerationTimes>& times)
{
    const EnumerationTimes* cheapest = nullptr;
    for (const EnumerationTimes& time : times) {
        if (time.counted && (!cheapest || time.seconds.Median() < cheapest->seconds.Median()))
            cheapest = &time;
    }
    return cheapest;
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
        const int rounds = count > 10000 ? 5 : 7;
        const std::size_t expected = ListedNames(big).size();

        // Interleaved rounds, so that a busy spell of the machine falls on every measure alike.
        Rounds read, leave, readSmall, sortedByKeys, classic, open;
        std::vector<EnumerationTimes> enumerations;
        for (const Enumeration& way : Enumerations())
            enumerations.push_back({&way, {}});
        bool listFilled = true, classicFilled = true, openFilled = true;
        for (int round = 0; round < rounds; ++round) {
            list.SetDirectory(WideFromAnsi(small));
            read.Add(Seconds([&] { list.SetDirectory(WideFromAnsi(big)); }));
            listFilled =
                listFilled && static_cast<std::size_t>(list.Count()) == expected;  // checked on the read itself
            leave.Add(Seconds([&] { list.SetDirectory(WideFromAnsi(small)); }));
            list.SetDirectory(WideFromAnsi(otherSmall));
            readSmall.Add(Seconds([&] { list.SetDirectory(WideFromAnsi(small)); }));

            for (EnumerationTimes& enumeration : enumerations) {
                std::optional<std::size_t> counted;
                enumeration.seconds.Add(Seconds([&] { counted = enumeration.way->count(big); }));
                enumeration.counted = enumeration.counted && counted == expected;
            }
            sortedByKeys.Add(Seconds([&] { ListedNamesSortedByKeys(big); }));
            int classicCount = 0;
            classic.Add(Seconds([&] { classicCount = ReadIntoSortedListBox(form.Handle(), big); }));
            classicFilled = classicFilled && static_cast<std::size_t>(classicCount) == expected;

            folders.SetDirectory(WideFromAnsi(small));
            UpdateWindow(form.Handle());
            open.Add(Seconds([&] {
                folders.SetDirectory(WideFromAnsi(big));
                UpdateWindow(form.Handle());
            }));
            openFilled = openFilled && static_cast<std::size_t>(list.Count()) == expected &&
                         folders.Item(folders.ItemIndex()) == WideFromAnsi(big.substr(big.find_last_of('\\') + 1));
        }

        const std::string size = std::to_string(count / 1000) + "k";
        for (const EnumerationTimes& enumeration : enumerations) {
            if (enumeration.counted)
                table.Add("enumeration, " + std::string(enumeration.way->name) + ", " + size + ": seconds",
                          enumeration.seconds, "s", Target::None());
            else
                table.Add("enumeration, " + std::string(enumeration.way->name) + ", " + size +
                              ": counts every file (1 = yes; else not offered here)",
                          0.0, "", Target::None());
        }
        const EnumerationTimes* floor = Cheapest(enumerations);
        table.Add("floor found: the cheapest enumeration counts every file, " + size + " (1 = yes)", floor ? 1.0 : 0.0,
                  "", Target::Exactly(1));
        if (floor) {
            table.Add("floor: the cheapest of them, " + std::string(floor->way->name) + ", " + size + ": seconds",
                      floor->seconds, "s", Target::None());
            table.Add("file list / floor, " + size, read.Per(floor->seconds), "x", Target::None());
        }
        table.Add("file list, " + size + " files: seconds", read, "s", Target::None());
        table.Add("file list holds every name after the timed read, " + size + " (1 = yes)", listFilled ? 1.0 : 0.0, "",
                  Target::Exactly(1));
        table.Add("enumeration + the lists' sort by keys, " + size + ": seconds", sortedByKeys, "s", Target::None());
        // Any list of these names in this order does at least the comparator's work; the list's own part
        // (each name's ANSI text and how it is reached, the list filled) is held within a tenth of it.
        table.Add("file list / (enumeration + the lists' sort by keys), " + size, read.Per(sortedByKeys), "x",
                  Target::AtMost(1.1));
        table.Add("sorted list box, hidden, one name at a time: seconds, " + size, classic, "s", Target::None());
        table.Add("sorted list box holds every name, " + size + " (1 = yes)", classicFilled ? 1.0 : 0.0, "",
                  Target::Exactly(1));
        // No target: it measures the list box, not the program; the program's list is held to the
        // same-sort comparator above.
        table.Add("sorted list box, hidden, one at a time / file list, " + size, classic.Per(read), "x",
                  Target::None());
        // What any list reading through the same enumeration could reach at most against it.
        if (floor)
            table.Add("sorted list box / floor (the bound of the ratio above), " + size, classic.Per(floor->seconds),
                      "x", Target::None());
        table.Add("opening the folder in the folder list, both lists painted: seconds, " + size, open, "s",
                  Target::None());
        table.Add("both lists show the opened folder, " + size + " (1 = yes)", openFilled ? 1.0 : 0.0, "",
                  Target::Exactly(1));
        // The target is set for the big folder: in the smaller one the fixed part (entering the folder,
        // the volume query, building and painting the folder list) weighs more.
        table.Add("opening, both lists painted / (enumeration + the lists' sort by keys), " + size,
                  open.Per(sortedByKeys), "x", count == 100000 ? Target::AtMost(1.1) : Target::None());
        table.Add("leaving the " + size + " folder for a small one: seconds", leave, "s", Target::None());
        table.Add("leaving the " + size + " folder / reading the small one", leave.Per(readSmall), "x",
                  Target::AtMost(2));
    }
}
