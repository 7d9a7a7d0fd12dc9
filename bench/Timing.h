// Timing helpers of the benchmark: wall-clock seconds of the best of a few runs, and the table printed.
#pragma once

#include <functional>
#include <string>
#include <vector>

double BestSeconds(int runs, const std::function<void()>& work);

struct BenchRow {
    std::string name;
    double value;
    std::string unit;    // "x" for a ratio
    std::string target;  // e.g. "<= 1.3"; empty: informative
    bool met;
};

class BenchTable {
public:
    void Add(BenchRow row);
    void Print() const;
    void WriteCsv(const std::string& path) const;
    const std::vector<BenchRow>& Rows() const { return rows_; }

private:
    std::vector<BenchRow> rows_;
};
