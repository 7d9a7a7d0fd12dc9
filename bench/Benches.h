// The benchmark's parts; each adds its rows to the table.
#pragma once

#include <string>

#include "Timing.h"

class TForm1;

void BenchFileList(BenchTable& table, TForm1& form);
void BenchInspection(BenchTable& table, TForm1& form);
void BenchStartup(BenchTable& table, const std::string& releaseExe);
