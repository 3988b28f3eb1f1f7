// The Compare Tests window redrawn when a test is added: eleven tests of
// 300 gauges (or 12 x 25 grids) shown, the twelfth added, and the window
// painted at once, table and charts (the aim is 50 ms or less); and the
// charts alone, built and painted. Figures only; nothing here fails on
// time. Run under Xvfb for a window on a screen:
//   xvfb-run -a env QT_QPA_PLATFORM=xcb build/bin/kodra_compare_window_bench

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "analysis/charts/ComparisonCharts.h"
#include "bench/BenchRecords.h"
#include "charts/ChartPainter.h"
#include "charts/ComparisonChartView.h"
#include "records/DataFiles.h"
#include "report/frmCompareTests.h"

namespace kodra {
namespace {

const MessageFn NoBoxes = [](const std::string&, const std::string&, MsgIcon, MsgButtons) {
  return MsgAnswer::Ok;
};

// Twelve test files of one type in a folder of their own.
struct TwelveFiles {
  QTemporaryDir Dir;
  QStringList Files;
  explicit TwelveFiles(bool pivots) {
    for (std::uint32_t i = 0; i < 12; ++i) {
      const QString file =
          Dir.filePath(QStringLiteral("test %1.%2").arg(i + 1).arg(pivots ? "cpd" : "ssd"));
      const std::string path = file.toStdString();
      const FileResult written = pivots ? WriteDataFile(path, bench::BenchCenterPivot(300, i + 1))
                                        : WriteDataFile(path, bench::BenchSolidSet(12, 25, i + 1));
      if (!written.Ok()) std::abort();
      Files << file;
    }
  }
};

void AddTheTwelfth(benchmark::State& state, bool pivots) {
  TwelveFiles files(pivots);
  WindowContext context;
  context.Show = NoBoxes;
  frmCompareTests w(context);
  w.resize(1000, 820);
  w.AddFiles(files.Files.mid(0, 11));
  w.show();
  QApplication::processEvents();
  for (auto _ : state) {
    // Read, compared, the table filled and the charts built and painted.
    w.AddFiles({files.Files[11]});
    w.repaint();
    state.PauseTiming();
    if (!w.Comparison() || w.Comparison()->Tests.size() != 12) state.SkipWithError("not 12 tests");
    w.RemoveTest(11);
    QApplication::processEvents();
    state.ResumeTiming();
  }
}

void BM_WindowRedrawnWhenTheTwelfthPivotIsAdded(benchmark::State& state) {
  AddTheTwelfth(state, true);
}
BENCHMARK(BM_WindowRedrawnWhenTheTwelfthPivotIsAdded)->Unit(benchmark::kMillisecond);

void BM_WindowRedrawnWhenTheTwelfthGridIsAdded(benchmark::State& state) {
  AddTheTwelfth(state, false);
}
BENCHMARK(BM_WindowRedrawnWhenTheTwelfthGridIsAdded)->Unit(benchmark::kMillisecond);

// The charts of the twelve alone: their values, and painted on an image of
// the window's chart size.
template <class Record>
void ChartsOfTwelve(benchmark::State& state, std::vector<Record> records) {
  std::vector<TestToCompare> tests;
  for (std::size_t i = 0; i < records.size(); ++i) {
    tests.push_back({"test " + std::to_string(i + 1), &records[i], {}});
  }
  std::string why;
  const std::optional<TestComparison> c = CompareTests(tests, 0, NoBoxes, why);
  if (!c) return state.SkipWithError(why.c_str());
  const bool paint = state.range(0) != 0;
  QImage image(1000, 400, QImage::Format_RGB32);
  for (auto _ : state) {
    const ComparisonCharts charts = BuildComparisonCharts(*c, tests);
    if (paint) {
      image.fill(Qt::white);
      QPainter painter(&image);
      PaintComparisonCharts(painter, QRectF(image.rect()), charts);
    }
    benchmark::DoNotOptimize(charts);
  }
}

void BM_ChartsOfTwelvePivots(benchmark::State& state) {
  std::vector<CenterPivotRecord> records;
  for (std::uint32_t i = 0; i < 12; ++i) records.push_back(bench::BenchCenterPivot(300, i + 1));
  ChartsOfTwelve(state, std::move(records));
}
BENCHMARK(BM_ChartsOfTwelvePivots)
    ->ArgName("painted")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

void BM_ChartsOfTwelveGrids(benchmark::State& state) {
  std::vector<SolidSetRecord> records;
  for (std::uint32_t i = 0; i < 12; ++i) records.push_back(bench::BenchSolidSet(12, 25, i + 1));
  ChartsOfTwelve(state, std::move(records));
}
BENCHMARK(BM_ChartsOfTwelveGrids)
    ->ArgName("painted")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kodra
