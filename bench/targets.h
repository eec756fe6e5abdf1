#pragma once

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <map>
#include <string>

namespace Vantle::Bench {

// Prints a figure beside its target, and says whether it meets it.
inline bool AtMost(std::string_view what, double figure, double limit) {
    const bool met = figure <= limit;
    fmt::print("{}: {:.3f} (at most {}) {}\n", what, figure, limit, met ? "ok" : "MISSED");
    return met;
}

// Keeps the quickest repetition of each benchmark, which is the one that other work disturbed least.
class QuickestRuns : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const std::string name = run.run_name.function_name + "/" + run.run_name.args;
            const auto quickest = runs_.try_emplace(name, run).first;
            if (run.GetAdjustedCPUTime() < quickest->second.GetAdjustedCPUTime()) quickest->second = run;
        }
    }
    void Finalize() override {
        for (const auto& [name, run] : runs_) ConsoleReporter::ReportRuns({run});
    }
    // Not a number for a benchmark that failed, so that no target is met by it.
    double cpuTime(const std::string& name) const {
        return runs_.contains(name) ? runs_.at(name).GetAdjustedCPUTime()
                                    : std::numeric_limits<double>::quiet_NaN();
    }

private:
    std::map<std::string, Run> runs_;
};

}  // namespace Vantle::Bench
