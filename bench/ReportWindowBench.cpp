// The report window's own work, timed: a 300-gauge center pivot report and
// a 12 x 25 solid set report put into the box and coloured (hidden, and in
// a shown window painted at once), and a three-page report printed to PDF.
// Run under Xvfb for the shown figures:
//   xvfb-run -a env QT_QPA_PLATFORM=xcb build/bin/kodra_report_bench

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <memory>

#include "analysis/centerpivot/CenterPivotReport.h"
#include "analysis/solidset/SolidSetReport.h"
#include "bench/BenchRecords.h"
#include "report/PrintRichText.h"
#include "report/ReportColouring.h"
#include "report/ReportFont.h"

namespace kodra {
namespace {

ReportText CenterPivotText(int gauges) {
  CenterPivotRecord record = bench::BenchCenterPivot(gauges, 7);
  return BuildCenterPivotReport(record, bench::BenchUser(), {"/data/north.cpd", {}}, {}).Report;
}

ReportText SolidSetText() {
  SolidSetRecord record = bench::BenchSolidSet(12, 25, 3);
  return BuildSolidSetReport(record, bench::BenchUser(),
                             {"/data/orchard.ssd", {"7/1/24", "2:05 PM"}}, {})
      .Report;
}

void PutAndColour(benchmark::State& state, const ReportText& report, bool shown) {
  QTextEdit box;
  box.setFont(ReportFont());
  box.resize(760, 640);
  if (shown) {
    box.show();
    QApplication::processEvents();
  }
  for (auto _ : state) {
    PutReportText(*box.document(), report);
    // A shown box lays the text out and paints it before the user sees it.
    if (shown) box.viewport()->repaint();
  }
  state.counters["chars"] = static_cast<double>(report.Text.size());
  state.counters["marks"] = static_cast<double>(report.Marks.size());
}

void BM_CenterPivot300IntoTheBox_Hidden(benchmark::State& state) {
  PutAndColour(state, CenterPivotText(300), false);
}
void BM_CenterPivot300IntoTheBox_Shown(benchmark::State& state) {
  PutAndColour(state, CenterPivotText(300), true);
}
void BM_SolidSet12x25IntoTheBox_Hidden(benchmark::State& state) {
  PutAndColour(state, SolidSetText(), false);
}
void BM_SolidSet12x25IntoTheBox_Shown(benchmark::State& state) {
  PutAndColour(state, SolidSetText(), true);
}

// A center pivot report of three Letter pages.
std::unique_ptr<QTextDocument> ThreePages() {
  auto document = std::make_unique<QTextDocument>();
  document->setDefaultFont(ReportFont());
  PutReportText(*document, CenterPivotText(60));
  return document;
}

void BM_ThreePageReportPrintedToPdf(benchmark::State& state) {
  const auto document = ThreePages();
  QTemporaryDir dir;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFileName(dir.filePath("report.pdf"));
  printer.setPageSize(QPageSize(QPageSize::Letter));
  for (auto _ : state) benchmark::DoNotOptimize(PrintRichText(*document, printer));
  qInfo("the printed report: %s", qPrintable(dir.filePath("report.pdf")));
  dir.setAutoRemove(!qEnvironmentVariableIsSet("KODRA_BENCH_KEEP"));
}

void BM_ThreePageReportAsPdfBytes(benchmark::State& state) {
  const auto document = ThreePages();
  const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF());
  qsizetype size = 0;
  for (auto _ : state) size = DocumentPdf(*document, letter).size();
  state.counters["bytes"] = static_cast<double>(size);
}

BENCHMARK(BM_CenterPivot300IntoTheBox_Hidden)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CenterPivot300IntoTheBox_Shown)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolidSet12x25IntoTheBox_Hidden)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolidSet12x25IntoTheBox_Shown)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThreePageReportPrintedToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThreePageReportAsPdfBytes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kodra
