// The renderer's work, timed: the charts of a 300-gauge center pivot and a
// 12 x 25 solid set drawn in a shown window, into a 1600 x 1000 image, as
// PNG, SVG and PDF bytes. Run under Xvfb for the window's figures:
//   xvfb-run -a env QT_QPA_PLATFORM=xcb build/bin/kodra_chart_render_bench

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollArea>

#include "analysis/centerpivot/ComputeCenterPivot.h"
#include "analysis/charts/TestCharts.h"
#include "analysis/solidset/ComputeSolidSet.h"
#include "bench/BenchRecords.h"
#include "charts/ChartFiles.h"
#include "charts/ChartView.h"

namespace kodra {
namespace {

const MessageFn NoBoxes = [](const std::string&, const std::string&, MsgIcon, MsgButtons) {
  return MsgAnswer::Ok;
};

TestCharts PivotCharts() {
  CenterPivotRecord record = bench::BenchCenterPivot(300, 1);
  CenterPivotResults results;
  (void)ComputeCenterPivot(record, results, NoBoxes);
  return BuildCenterPivotCharts(record, results);
}

TestCharts GridCharts() {
  SolidSetRecord record = bench::BenchSolidSet(12, 25, 1);
  SolidSetResults results;
  (void)ComputeSolidSet(record, results, NoBoxes);
  return BuildSolidSetCharts(record, results);
}

const QSize Picture(1600, 1000);

void InWindow(benchmark::State& state, const TestCharts& charts) {
  QScrollArea area;
  auto* view = new ChartView;
  view->SetCharts(charts);
  area.setWidget(view);
  area.setWidgetResizable(true);
  area.resize(1000, 800);
  area.show();
  QApplication::processEvents();
  for (auto _ : state) view->repaint();
}

void Png(benchmark::State& state, const TestCharts& charts) {
  std::size_t bytes = 0;
  for (auto _ : state) bytes = static_cast<std::size_t>(ChartPng(charts, Picture).size());
  state.counters["KB"] = static_cast<double>(bytes) / 1024;
}

void BM_PivotInWindow(benchmark::State& state) {
  InWindow(state, PivotCharts());
}
void BM_GridInWindow(benchmark::State& state) {
  InWindow(state, GridCharts());
}
void BM_PivotImage(benchmark::State& state) {
  const TestCharts charts = PivotCharts();
  for (auto _ : state) benchmark::DoNotOptimize(ChartImage(charts, Picture).constBits());
}
void BM_GridImage(benchmark::State& state) {
  const TestCharts charts = GridCharts();
  for (auto _ : state) benchmark::DoNotOptimize(ChartImage(charts, Picture).constBits());
}
void BM_PivotPng(benchmark::State& state) {
  Png(state, PivotCharts());
}
void BM_GridPng(benchmark::State& state) {
  Png(state, GridCharts());
}
void BM_PivotSvg(benchmark::State& state) {
  const TestCharts charts = PivotCharts();
  for (auto _ : state) benchmark::DoNotOptimize(ChartSvg(charts, Picture).size());
}
void BM_GridPdf(benchmark::State& state) {
  const TestCharts charts = GridCharts();
  for (auto _ : state) benchmark::DoNotOptimize(ChartPdf(charts).size());
}
BENCHMARK(BM_PivotInWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridInWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PivotImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PivotPng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridPng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PivotSvg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridPdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kodra
