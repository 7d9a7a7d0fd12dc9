// The benchmark's parts; each adds its rows to the table.
#pragma once

#include <string>

#include "Timing.h"

class TForm1;

// The programs started from outside: the program, and the plain Win32 program that makes its window
// (plain_window.cpp), both built with the flags of the release for the machine's own processor.
struct ReleasedPrograms {
    std::string program;
    std::string plain;
};

void BenchFileList(BenchTable& table, TForm1& form);
void BenchInspection(BenchTable& table, TForm1& form);
void BenchClickInBigFolder(BenchTable& table, TForm1& form);
void BenchFullColourSave(BenchTable& table, TForm1& form, const ReleasedPrograms& programs);
void BenchStartup(BenchTable& table, const ReleasedPrograms& programs, const std::string& release32Exe);
void BenchFirstClick(BenchTable& table, const ReleasedPrograms& programs);
