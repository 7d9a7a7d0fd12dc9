// Start-up: from starting the process to its main window shown and painted. The program against a
// plain Win32 program that makes the same window, with the same controls, texts, fonts and pictures,
// without the component layer (plain_window.cpp), both built with the release's flags and started in
// the same small folder. Then the program started in a folder of 100,000 files against started in an
// empty one: the difference is what the user waits for the folder, set against the folder's files
// read and sorted as the lists sort them. And the size of the release exe.
#include "Benches.h"
#include "Folders.h"
#include "StartedProgram.h"

#include <windows.h>

#include <string>

namespace {

// Seconds until `exe` started in `folder` shows its window; `shown` turns false where it shows none.
double SecondsToShown(const std::string& exe, const std::string& folder, bool& shown)
{
    const StartedProgram started(exe, folder);
    shown = shown && started.Started();
    return started.SecondsToShown();
}

}  // namespace

void BenchStartup(BenchTable& table, const ReleasedPrograms& programs, const std::string& release32Exe)
{
    const std::string small = FixtureFolder("zefirolo-bench-small", 50);
    const std::string empty = FixtureFolder("zefirolo-bench-empty", 0);
    const std::string big = FixtureFolder("zefirolo-bench-100000", 100000);

    bool shown = true;
    Rounds program, plain;
    for (int round = 0; round < 11; ++round) {  // interleaved: a busy spell falls on both alike
        program.Add(SecondsToShown(programs.program, small, shown));
        plain.Add(SecondsToShown(programs.plain, small, shown));
    }
    table.Add("start-up to window shown and painted, release flags, 64-bit: seconds", program, "s", Target::None());
    table.Add("start-up to window shown and painted / plain Win32, same window", program.Per(plain), "x",
              Target::AtMost(1.1));

    Rounds inEmpty, inBig, comparator;
    for (int round = 0; round < 5; ++round) {
        inEmpty.Add(SecondsToShown(programs.program, empty, shown));
        inBig.Add(SecondsToShown(programs.program, big, shown));
        comparator.Add(Seconds([&] { ListedNamesSortedByKeys(big); }));
    }
    const Rounds forTheFolder = inBig.Less(inEmpty);
    table.Add("start-up in the 100k folder - in an empty one: seconds", forTheFolder, "s", Target::None());
    table.Add("start-up in the 100k folder - in an empty one / (enumeration + the lists' sort by keys)",
              forTheFolder.Per(comparator), "x", Target::AtMost(1.1));

    table.Add("every start showed its window (1 = yes)", shown ? 1.0 : 0.0, "", Target::Exactly(1));

    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!release32Exe.empty() && GetFileAttributesExA(release32Exe.c_str(), GetFileExInfoStandard, &data)) {
        double kib = static_cast<double>(data.nFileSizeLow) / 1024.0;
        table.Add("size of the 32-bit release exe", kib, "KiB", Target::Below(512));
    }
}
