// The benchmark: runs every part against its baseline in one run and prints one table of ratios.
//   zefirolo_bench [CSV_PATH]
#include <windows.h>

#include <cstdio>

#include "Benches.h"
#include "main/Unit1.h"
#include "vcl/Application.h"

int main(int argc, char** argv)
{
    TApplication application;
    application.SetTitle("Zefirolo");
    application.CreateForm(Form1);
    Form1->Show();

    BenchTable table;
    BenchInspection(table, *Form1);
    BenchFileList(table, *Form1);

    table.Print();
    if (argc > 1)
        table.WriteCsv(argv[1]);
    return 0;
}
