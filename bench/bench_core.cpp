// Speed of the calculation core on both paths of the extended arithmetic
// (the x87 unit's long double, SoftExtended in integers) beside the C library
// doing the nearest equivalent work on the same inputs in the same run
// (strtold, snprintf), printed as ratios at the end. Run with scripts/bench.sh.
#include "calc/arithmetic_mode.h"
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

const std::vector<double> kValues = {5.028571428571429, 5.773672055427252, 0.25,
                                     1234567.86,        123456789.0,       -0.05,
                                     14.144271570014144, 8.345120226308346};

template <class X>
void BM_ParseEntry(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& t : kTexts)
            benchmark::DoNotOptimize(calc::NumberText<X>::ParseEntry(t));
}

void BM_Baseline_strtold(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& t : kTexts)
            benchmark::DoNotOptimize(std::strtold(t.c_str(), nullptr));
}

template <class X>
void BM_FormatResult(benchmark::State& state) {
    for (auto _ : state)
        for (double v : kValues)
            benchmark::DoNotOptimize(calc::NumberText<X>::FormatResult(X(v)));
}

void BM_Baseline_snprintf(benchmark::State& state) {
    char buffer[64];
    for (auto _ : state)
        for (double v : kValues) {
            std::snprintf(buffer, sizeof buffer, "%.1Lf", static_cast<long double>(v));
            benchmark::DoNotOptimize(std::string(buffer));
        }
}

// One press of "Расчет" and the recomputation of g that follows it.
template <class X>
void BM_Calculation(benchmark::State& state) {
    using Model = calc::BattenWeight<X>;
    using Text = calc::NumberText<X>;
    for (auto _ : state) {
        const calc::BattenInputs in = Model::ReadBattenInputs("32", "100", "500", "1.1", "350");
        const std::string g1 = Text::FormatResult(X(Model::CalcG1(in)));
        const X g = Model::CalcG(Text::ParseEntry(g1), 0.866);
        benchmark::DoNotOptimize(Text::FormatResult(g));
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

// The operations, each with its baseline, on every path this machine has.
struct Work {
    const char* name;
    void (*x87)(benchmark::State&);
    void (*soft)(benchmark::State&);
    void (*baseline)(benchmark::State&);
};

#if BW_HAS_X87_EXTENDED
#define BW_X87(function) function<long double>
#else
#define BW_X87(function) nullptr
#endif
const std::array<Work, 3> kWork{{
    {"ParseEntry", BW_X87(BM_ParseEntry), BM_ParseEntry<calc::SoftExtended>, BM_Baseline_strtold},
    {"FormatResult", BW_X87(BM_FormatResult), BM_FormatResult<calc::SoftExtended>,
     BM_Baseline_snprintf},
    {"Calculation", BW_X87(BM_Calculation), BM_Calculation<calc::SoftExtended>,
     BM_Baseline_Calculation},
}};

void RegisterWork() {
    for (const Work& w : kWork) {
        if (w.x87 != nullptr)
            benchmark::RegisterBenchmark((std::string(w.name) + "/x87").c_str(), w.x87);
        benchmark::RegisterBenchmark((std::string(w.name) + "/soft").c_str(), w.soft);
        benchmark::RegisterBenchmark((std::string(w.name) + "/libc").c_str(), w.baseline);
    }
}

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
        std::printf("\n%-14s %10s %10s %10s %9s %9s %9s\n", "ns", "x87", "soft", "libc", "x87/libc",
                    "soft/libc", "soft/x87");
        for (const Work& w : kWork) {
            const double x87 = Time(w.name, "/x87"), soft = Time(w.name, "/soft"),
                         libc = Time(w.name, "/libc");
            std::printf("%-14s %10.1f %10.1f %10.1f %9.2f %9.2f %9.2f\n", w.name, x87, soft, libc,
                        x87 / libc, soft / libc, soft / x87);
        }
    }

private:
    double Time(const char* name, const char* path) const {
        const auto found = times_.find(std::string(name) + path);
        return found == times_.end() ? 0.0 : found->second;
    }

    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv) {
    calc::SetArithmeticMode();
    RegisterWork();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
