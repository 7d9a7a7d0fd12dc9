// Timing helpers of the benchmark: wall-clock seconds of one run, the values of a measure over the
// rounds of a run, and the table printed.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

double Seconds(const std::function<void()>& work);

// Runs both, `first` first in even rounds and `second` first in odd ones, so that neither always meets
// the caches (the shell's, the file system's) as the other left them.
void InTurns(int round, const std::function<void()>& first, const std::function<void()>& second);

// One measure's values, one a round. A ratio is taken round by round (each value against the one its
// comparator had in the same round), so that a busy spell of the machine falls on both sides alike;
// the table gives the median and the range of those values.
class Rounds {
public:
    void Add(double value) { values_.push_back(value); }
    std::size_t Count() const { return values_.size(); }
    double Median() const;
    double Low() const;
    double High() const;
    // The values of this measure round by round against those of `comparator`.
    Rounds Per(const Rounds& comparator) const;
    // The values less those of `other`, round by round.
    Rounds Less(const Rounds& other) const;
    // The values times `factor`, to give them in another unit.
    Rounds Times(double factor) const;

private:
    std::vector<double> values_;
};

// What a measure must reach; none where the row only informs.
class Target {
public:
    static Target None()
    {
        return Target("", [](double) { return true; });
    }
    static Target AtMost(double bound);
    static Target Below(double bound);
    static Target AtLeast(double bound);
    static Target Exactly(double value);

    const std::string& Text() const { return text_; }
    bool Holds(double value) const { return holds_(value); }

private:
    Target(std::string text, std::function<bool(double)> holds) : text_(std::move(text)), holds_(std::move(holds)) {}

    std::string text_;
    std::function<bool(double)> holds_;
};

struct BenchRow {
    std::string name;
    double value;
    std::string unit;    // "x" for a ratio
    std::string target;  // e.g. "<= 1.3"; empty: informative
    bool met;
    // The lowest and highest value of the rounds the median `value` was taken from.
    struct Spread {
        double low;
        double high;
        std::size_t rounds;
    };
    std::optional<Spread> spread;
};

class BenchTable {
public:
    // A measure taken over rounds: their median, with its spread; the target is checked on the median
    // as printed.
    void Add(const std::string& name, const Rounds& rounds, const std::string& unit, const Target& target);
    // A single value: a count, a check (1 = yes), a size.
    void Add(const std::string& name, double value, const std::string& unit, const Target& target);
    void Print() const;
    void WriteCsv(const std::string& path) const;

private:
    void Add(BenchRow row);

    std::vector<BenchRow> rows_;
};
