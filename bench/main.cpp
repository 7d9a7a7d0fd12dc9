// The benchmark: runs every part against its baseline in one run and prints one table of ratios.
//   zefirolo_bench [CSV_PATH [RELEASE_EXE]]
#include <windows.h>

#include <cstdio>

#include "Benches.h"
#include "main/Unit1.h"
#include "vcl/Application.h"

int main(int argc, char** argv)
{
    BenchTable table;
    BenchStartup(table, argc > 2 ? argv[2] : "");

    TApplication application;
    application.SetTitle("Zefirolo");
    application.CreateForm(Form1);
    Form1->Show();

    BenchInspection(table, *Form1);
    BenchFileList(table, *Form1);

    table.Print();
    if (argc > 1)
        table.WriteCsv(argv[1]);
    return 0;
}
