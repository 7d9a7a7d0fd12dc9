/*
 * Times work with the performance counter and turns the values of repeated rounds into rows judged
 * against a target. The values gather in a Rounds, can be combined round by round with another's
 * into a new Rounds, and reach BenchTable::Add, which takes median and spread, asks the Target for
 * its verdict and prints the row at once. The table keeps its rows, so Print and WriteCsv can give
 * them again after the last measure.
 */
#include "Timing.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

double Seconds(const std::function<void()>& work)
{
    LARGE_INTEGER frequency, start, end;
    // The frequency is read before the first count, so that only the call of the work lies between
    // the two counts.
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    work();
    QueryPerformanceCounter(&end);
    return static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

void InTurns(int round, const std::function<void()>& first, const std::function<void()>& second)
{
    if (round % 2) {
        second();
        first();
    } else {
        first();
        second();
    }
}

double Rounds::Median() const
{
    if (values_.empty())
        return 0;
    // Sorted in a copy: Per and Less pair values by index, so values_ must stay in the order of
    // the rounds.
    std::vector<double> sorted = values_;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t middle = sorted.size() / 2;
    // An even count takes the mean of the two middle values: 1, 2, 4, 9 gives middle = 2 and (2 +
    // 4) / 2 = 3.
    return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

double Rounds::Low() const
{
    // Without rounds min_element returns end(), which must not be read, so the answer is 0 as in
    // Median.
    return values_.empty() ? 0 : *std::min_element(values_.begin(), values_.end());
}

double Rounds::High() const
{
    return values_.empty() ? 0 : *std::max_element(values_.begin(), values_.end());
}

Rounds Rounds::Per(const Rounds& comparator) const
{
    Rounds ratios;
    // Values past the shorter measure have no partner and are left out. The median of the ratios
    // is not the ratio of the medians: 2, 6, 9 against 1, 2, 9 gives 2, 3, 1 with median 2, while
    // 6 / 2 is 3.
    for (std::size_t i = 0; i < std::min(Count(), comparator.Count()); ++i)
        ratios.Add(values_[i] / comparator.values_[i]);
    return ratios;
}

Rounds Rounds::Less(const Rounds& other) const
{
    Rounds differences;
    for (std::size_t i = 0; i < std::min(Count(), other.Count()); ++i)
        differences.Add(values_[i] - other.values_[i]);
    return differences;
}

Rounds Rounds::Times(double factor) const
{
    Rounds scaled;
    for (double value : values_)
        scaled.Add(value * factor);
    return scaled;
}

namespace {

std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// The value and its spread as the table prints them: "1.031 x  (0.982 .. 1.104 of 7)".
std::string Shown(const BenchRow& row)
{
    char text[96];
    if (row.spread)
        std::snprintf(text, sizeof text, "%10.3f %-3s (%.3f .. %.3f of %zu)", row.value, row.unit.c_str(),
                      row.spread->low, row.spread->high, row.spread->rounds);
    else
        std::snprintf(text, sizeof text, "%10.3f %-3s", row.value, row.unit.c_str());
    return text;
}

void PrintRow(const BenchRow& row)
{
    // Target::None holds for every value, so it is the empty text, not met, that keeps a verdict
    // from being printed.
    std::printf("%-100s %-42s %-8s %s\n", row.name.c_str(), Shown(row).c_str(), row.target.c_str(),
                row.target.empty() ? "" : (row.met ? "met" : "NOT MET"));
}

}  // namespace

Target Target::AtMost(double bound)
{
    return Target("<= " + Number(bound), [bound](double value) { return value <= bound; });
}

Target Target::Below(double bound)
{
    return Target("< " + Number(bound), [bound](double value) { return value < bound; });
}

Target Target::AtLeast(double bound)
{
    return Target(">= " + Number(bound), [bound](double value) { return value >= bound; });
}

Target Target::Exactly(double expected)
{
    return Target("== " + Number(expected), [expected](double value) { return value == expected; });
}

void BenchTable::Add(const std::string& name, const Rounds& rounds, const std::string& unit, const Target& target)
{
    // Judged on the median as the table prints it, to three decimals: a row shown as 1.100 meets "<= 1.1".
    const double median = rounds.Median();
    // A median of 1.1004 becomes 1100 / 1000, the same double as the literal 1.1, and meets "<=
    // 1.1"; 1.1006 becomes 1.101 and does not. The row itself keeps the unrounded median.
    const double printed = std::round(median * 1000.0) / 1000.0;
    Add({name, median, unit, target.Text(), target.Holds(printed),
         BenchRow::Spread{rounds.Low(), rounds.High(), rounds.Count()}});
}

void BenchTable::Add(const std::string& name, double value, const std::string& unit, const Target& target)
{
    Add({name, value, unit, target.Text(), target.Holds(value), std::nullopt});
}

void BenchTable::Add(BenchRow row)
{
    rows_.push_back(std::move(row));
    // The argument has been moved from, so the row is printed from its place in the table.
    PrintRow(rows_.back());
    // Flushed so that a finished row is seen while later measures still run, even with the output
    // redirected.
    std::fflush(stdout);
}

void BenchTable::Print() const
{
    std::printf("\n%-100s %-42s %-8s %s\n", "measure", "median (lowest .. highest of the rounds)", "target", "");
    for (const BenchRow& row : rows_)
        PrintRow(row);
}

void BenchTable::WriteCsv(const std::string& path) const
{
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file)
        return;
    std::fprintf(file, "measure,value,low,high,rounds,unit,target,met\n");
    for (const BenchRow& row : rows_) {
        // The name is quoted because names of measures contain commas.
        std::fprintf(file, "\"%s\",%.4f,", row.name.c_str(), row.value);
        // A single value leaves low, high and rounds empty; their commas stay, so that unit,
        // target and met keep their columns.
        if (row.spread)
            std::fprintf(file, "%.4f,%.4f,%zu,", row.spread->low, row.spread->high, row.spread->rounds);
        else
            std::fprintf(file, ",,,");
        std::fprintf(file, "%s,%s,%s\n", row.unit.c_str(), row.target.c_str(),
                     row.target.empty() ? "" : (row.met ? "yes" : "no"));
    }
    std::fclose(file);
}
