// The benchmark: runs every part against its baseline in one run and prints one table of ratios.
//   zefirolo_bench CSV_PATH RELEASE32_EXE PROGRAM_EXE PLAIN_WINDOW_EXE
// The last two are the program and the plain Win32 window built with the release's flags, started
// from outside for the start-up and the first click.
#include <windows.h>

#include <cstdio>

#include "Benches.h"
#include "main/Unit1.h"
#include "vcl/Application.h"

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: zefirolo_bench CSV_PATH RELEASE32_EXE PROGRAM_EXE PLAIN_WINDOW_EXE\n");
        return 2;
    }
    const ReleasedPrograms released{argv[3], argv[4]};
    BenchTable table;
    BenchStartup(table, released, argv[2]);
    BenchFirstClick(table, released);

    TApplication application;
    application.SetTitle(L"Zefirolo");
    application.CreateForm(Form1);
    Form1->Show();

    BenchInspection(table, *Form1);
    BenchFullColourSave(table, *Form1, released);
    BenchFileList(table, *Form1);
    BenchClickInBigFolder(table, *Form1);

    table.Print();
    table.WriteCsv(argv[1]);
    return 0;
}
