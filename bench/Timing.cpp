#include "Timing.h"

#include <windows.h>

#include <cstdio>

double BestSeconds(int runs, const std::function<void()>& work)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        LARGE_INTEGER start, end;
        QueryPerformanceCounter(&start);
        work();
        QueryPerformanceCounter(&end);
        double seconds = static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
        if (seconds < best)
            best = seconds;
    }
    return best;
}

void BenchTable::Add(BenchRow row)
{
    rows_.push_back(std::move(row));
    const BenchRow& r = rows_.back();
    std::printf("%-84s %12.3f %-4s %-10s %s\n", r.name.c_str(), r.value, r.unit.c_str(), r.target.c_str(),
                r.target.empty() ? "" : (r.met ? "met" : "NOT MET"));
    std::fflush(stdout);
}

void BenchTable::Print() const
{
    std::printf("\n%-84s %12s %-4s %-10s %s\n", "measure", "value", "", "target", "");
    for (const BenchRow& r : rows_)
        std::printf("%-84s %12.3f %-4s %-10s %s\n", r.name.c_str(), r.value, r.unit.c_str(), r.target.c_str(),
                    r.target.empty() ? "" : (r.met ? "met" : "NOT MET"));
}

void BenchTable::WriteCsv(const std::string& path) const
{
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file)
        return;
    std::fprintf(file, "measure,value,unit,target,met\n");
    for (const BenchRow& r : rows_)
        std::fprintf(file, "\"%s\",%.4f,%s,%s,%s\n", r.name.c_str(), r.value, r.unit.c_str(), r.target.c_str(),
                     r.target.empty() ? "" : (r.met ? "yes" : "no"));
    std::fclose(file);
}
