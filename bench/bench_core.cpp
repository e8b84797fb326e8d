// Speed of the calculation core beside the C library doing the nearest
// equivalent work on the same inputs in the same run (strtold, snprintf),
// printed as ratios at the end. Run with scripts/bench.sh.
#include "calc/batten_weight.h"
#include "calc/number_text.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

// Texts of the kind the boxes hold: the start values, list entries, results.
const std::vector<std::string> kTexts = {"32",  "100",    "500",  "1.1",    "350", "5.0",
                                         "5.8", "1234.5", "0.25", "-7.5",   "1e3", "2000",
                                         "1.3", "14.1",   "275",  "12345679.0"};

const std::vector<long double> kValues = {5.028571428571429L, 5.773672055427252L, 0.25L,
                                          1234567.86L,       123456789.0L,       -0.05L,
                                          14.144271570014144L, 8.345120226308346L};

void BM_ParseEntry(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& t : kTexts)
            benchmark::DoNotOptimize(calc::ParseEntry(t));
}

void BM_Baseline_strtold(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& t : kTexts)
            benchmark::DoNotOptimize(std::strtold(t.c_str(), nullptr));
}

void BM_FormatResult(benchmark::State& state) {
    for (auto _ : state)
        for (long double v : kValues)
            benchmark::DoNotOptimize(calc::FormatResult(v));
}

void BM_Baseline_snprintf(benchmark::State& state) {
    char buffer[64];
    for (auto _ : state)
        for (long double v : kValues) {
            std::snprintf(buffer, sizeof buffer, "%.1Lf", v);
            benchmark::DoNotOptimize(std::string(buffer));
        }
}

// One press of "Расчет" and the recomputation of g that follows it.
void BM_Calculation(benchmark::State& state) {
    for (auto _ : state) {
        const calc::BattenInputs in = calc::ReadBattenInputs("32", "100", "500", "1.1", "350");
        const std::string g1 = calc::FormatResult(calc::CalcG1(in));
        const long double g = calc::CalcG(calc::ParseEntry(g1), 0.866);
        benchmark::DoNotOptimize(calc::FormatResult(g));
    }
}

void BM_Baseline_Calculation(benchmark::State& state) {
    char buffer[64];
    for (auto _ : state) {
        const double h = static_cast<double>(std::strtold("32", nullptr) / 1000);
        const double b = static_cast<double>(std::strtold("100", nullptr) / 1000);
        const double p = static_cast<double>(std::strtold("500", nullptr));
        const double yf = static_cast<double>(std::strtold("1.1", nullptr));
        const double s = static_cast<double>(std::strtold("350", nullptr) / 1000);
        const double g1 = static_cast<double>(static_cast<long double>(h) * b * p * yf / s);
        std::snprintf(buffer, sizeof buffer, "%.1f", g1);
        const std::string g1Text(buffer);
        const long double g = std::strtold(g1Text.c_str(), nullptr) / 0.866;
        std::snprintf(buffer, sizeof buffer, "%.1Lf", g);
        benchmark::DoNotOptimize(std::string(buffer));
    }
}

BENCHMARK(BM_ParseEntry);
BENCHMARK(BM_Baseline_strtold);
BENCHMARK(BM_FormatResult);
BENCHMARK(BM_Baseline_snprintf);
BENCHMARK(BM_Calculation);
BENCHMARK(BM_Baseline_Calculation);

// Keeps the console output and remembers each benchmark's time per iteration.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                times_[run.run_name.function_name] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios() const {
        const std::array<std::array<const char*, 2>, 3> pairs{{
            {"BM_ParseEntry", "BM_Baseline_strtold"},
            {"BM_FormatResult", "BM_Baseline_snprintf"},
            {"BM_Calculation", "BM_Baseline_Calculation"},
        }};
        std::printf("\n%-18s %12s %12s %8s\n", "ratio", "ours (ns)", "libc (ns)", "ours/libc");
        for (const auto& [ours, base] : pairs) {
            const auto a = times_.find(ours), b = times_.find(base);
            if (a != times_.end() && b != times_.end())
                std::printf("%-18s %12.1f %12.1f %8.2f\n", ours + 3, a->second, b->second,
                            a->second / b->second);
        }
    }

private:
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv) {
    calc::SetArithmeticMode();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
