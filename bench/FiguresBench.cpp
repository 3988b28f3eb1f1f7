// How long the additional figures take: all of them for a 300-gauge center
// pivot and a 12 x 25 solid set grid, from the results and marks of the
// report, and with the marks worked out too (as kodra-cli's results does);
// the low quarter's sum of the 300 depths by both its ways.
// The aim is 20 microseconds or less each. Figures only; nothing here fails
// on time.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "analysis/centerpivot/CenterPivotReport.h"
#include "analysis/common/CheckedMath.h"
#include "analysis/common/FloatOrder.h"
#include "analysis/figures/AdditionalFigures.h"
#include "analysis/figures/ReportMarkCodes.h"
#include "analysis/solidset/SolidSetReport.h"
#include "bench/AllocationCounter.h"
#include "bench/BenchRecords.h"

namespace kodra::bench {
namespace {

const MessageFn NoBoxes = [](const std::string&, const std::string&, MsgIcon, MsgButtons) {
  return MsgAnswer::Ok;
};
const ReportContext Context{"/data/bench", {"7/4/2024", "10:30:00 AM"}};

void Allocations(benchmark::State& state, std::size_t before) {
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(AllocationCount() - before),
                                                benchmark::Counter::kAvgIterations);
}

void BM_CenterPivotFigures(benchmark::State& state) {
  CenterPivotRecord record = BenchCenterPivot(300, 1);
  const CenterPivotReport report = BuildCenterPivotReport(record, BenchUser(), Context, NoBoxes);
  const std::vector<ColourCode> marks = MarkCodes(report.Report.Marks);
  if (report.Results.GaugeCount != 300 || marks.size() != 300) {
    state.SkipWithError("the test does not have 300 marked gauges");
  }
  const std::size_t before = AllocationCount();
  for (auto _ : state) {
    AdditionalFigures figures = CenterPivotAdditionalFigures(report.Results, marks);
    benchmark::DoNotOptimize(figures);
  }
  Allocations(state, before);
}
BENCHMARK(BM_CenterPivotFigures);

void BM_CenterPivotFiguresWithMarks(benchmark::State& state) {
  CenterPivotRecord record = BenchCenterPivot(300, 1);
  const CenterPivotReport report = BuildCenterPivotReport(record, BenchUser(), Context, NoBoxes);
  for (auto _ : state) {
    AdditionalFigures figures =
        CenterPivotAdditionalFigures(report.Results, CenterPivotMarkCodes(report.Results));
    benchmark::DoNotOptimize(figures);
  }
}
BENCHMARK(BM_CenterPivotFiguresWithMarks);

void BM_SolidSetFigures(benchmark::State& state) {
  SolidSetRecord record = BenchSolidSet(12, 25, 1);
  const SolidSetReport report = BuildSolidSetReport(record, BenchUser(), Context, NoBoxes);
  const std::vector<ColourCode> marks = MarkCodes(report.Report.Marks);
  if (report.Results.PointCount != 300 || marks.size() != 300) {
    state.SkipWithError("the grid does not have 300 marked cells");
  }
  const std::size_t before = AllocationCount();
  for (auto _ : state) {
    AdditionalFigures figures = SolidSetAdditionalFigures(record, report.Results, marks);
    benchmark::DoNotOptimize(figures);
  }
  Allocations(state, before);
}
BENCHMARK(BM_SolidSetFigures);

void BM_SolidSetFiguresWithMarks(benchmark::State& state) {
  SolidSetRecord record = BenchSolidSet(12, 25, 1);
  const SolidSetReport report = BuildSolidSetReport(record, BenchUser(), Context, NoBoxes);
  for (auto _ : state) {
    AdditionalFigures figures = SolidSetAdditionalFigures(
        record, report.Results, SolidSetMarkCodes(record, report.Results));
    benchmark::DoNotOptimize(figures);
  }
}
BENCHMARK(BM_SolidSetFiguresWithMarks);

// The low quarter's sum of 300-gauge tests' depths: by the selection, as
// the computations take it, and by the bucket order, as the additional
// figures take it. Sixty-four tests in turn, as kodra-cli meets them: the
// same depths over and over would teach the processor the selection's
// every branch.
std::vector<std::vector<float>> BenchDepths() {
  std::vector<std::vector<float>> tests;
  for (std::uint32_t seed = 1; seed <= 64; ++seed) {
    CenterPivotRecord record = BenchCenterPivot(300, seed);
    const CenterPivotReport report = BuildCenterPivotReport(record, BenchUser(), Context, NoBoxes);
    std::vector<float>& depths = tests.emplace_back();
    for (int i = 1; i <= report.Results.GaugeCount; ++i) {
      depths.push_back(report.Results.Gauges[i].Depth);
    }
  }
  return tests;
}

template <double (*Sum)(std::span<float>, int)>
void LowQuarterSum(benchmark::State& state) {
  const std::vector<std::vector<float>> tests = BenchDepths();
  std::vector<float> work;
  std::size_t next = 0;
  for (auto _ : state) {
    work = tests[next++ % tests.size()];
    benchmark::DoNotOptimize(Sum(work, 75));
  }
}

void BM_LowQuarterSumBySelection(benchmark::State& state) {
  LowQuarterSum<SumOfSmallestInPlace>(state);
}
BENCHMARK(BM_LowQuarterSumBySelection);

void BM_LowQuarterSumByBuckets(benchmark::State& state) {
  LowQuarterSum<SumOfSmallestByBuckets>(state);
}
BENCHMARK(BM_LowQuarterSumByBuckets);

}  // namespace
}  // namespace kodra::bench

BENCHMARK_MAIN();
