// How long the rich text of a 300-gauge center pivot report takes: the
// report text with its marks as rich text, WriteRtf, ReadRtf, and (in a
// build with the windows) the rich text put into a QTextDocument and taken
// out of it again. Figures only; nothing here fails on time.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "analysis/centerpivot/CenterPivotReport.h"
#include "analysis/reporttext/ReportRichText.h"
#include "bench/BenchRecords.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

#ifdef KODRA_RICHTEXT_BENCH_QT
#include <QGuiApplication>
#include <QTextDocument>

#include "report/ReportFont.h"
#include "report/RichTextDocument.h"
#endif

namespace kodra::bench {
namespace {

// Holds its own copies of the text and the spans, since the built report they come from is gone
// once the lambda below returns.
struct ColouredReport {
  std::string Text;
  std::vector<ColourSpan> Spans;
};

// Built on the first call and kept until the program ends, so every benchmark works on the same
// report. Each benchmark calls this before its timed loop, or the first one would count the
// building of the report too.
const ColouredReport& CenterPivotReport300() {
  static const ColouredReport report = [] {
    const MessageFn noBoxes = [](const std::string&, const std::string&, MsgIcon, MsgButtons) {
      return MsgAnswer::Ok;
    };
    CenterPivotRecord record = BenchCenterPivot(300, 1);
    const CenterPivotReport built = BuildCenterPivotReport(
        record, BenchUser(), ReportContext{"/data/tests/field.cpd", {}}, noBoxes);
    // The spans are made from the report's marks, so the "marks" counter in Describe counts spans.
    return ColouredReport{built.Report.Text, ReportColourSpans(built.Report.Marks)};
  }();
  return report;
}

RichFormat ReportFormat() {
  return ReportRichFormat();
}

// Serves as the input of the writing benchmarks and as the expected value of both round trips. It
// must therefore be made with the same format and spans that BM_CenterPivot300_ReportToRichText
// times.
const RichText& CenterPivotRichText300() {
  static const RichText text =
      PlainTextRichText(CenterPivotReport300().Text, ReportFormat(), CenterPivotReport300().Spans);
  return text;
}

// Called after the timed loop, so the counters add nothing to the measured time.
void Describe(benchmark::State& state) {
  state.counters["report_chars"] = static_cast<double>(CenterPivotReport300().Text.size());
  state.counters["marks"] = static_cast<double>(CenterPivotReport300().Spans.size());
}

void BM_CenterPivot300_ReportToRichText(benchmark::State& state) {
  const ColouredReport& report = CenterPivotReport300();
  for (auto _ : state) {
    // The text is made and destroyed in each pass, so the time includes freeing its paragraphs.
    RichText text = PlainTextRichText(report.Text, ReportFormat(), report.Spans);
    benchmark::DoNotOptimize(text.Paragraphs.data());
  }
  Describe(state);
}
BENCHMARK(BM_CenterPivot300_ReportToRichText)->Unit(benchmark::kMicrosecond);

void BM_CenterPivot300_WriteRtf(benchmark::State& state) {
  const RichText& text = CenterPivotRichText300();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string rtf = WriteRtf(text);
    bytes = rtf.size();
    benchmark::DoNotOptimize(rtf.data());
  }
  Describe(state);
  state.counters["rtf_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_CenterPivot300_WriteRtf)->Unit(benchmark::kMicrosecond);

void BM_CenterPivot300_ReadRtf(benchmark::State& state) {
  // Written once ahead of the loop, so that only the reading is timed.
  const std::string rtf = WriteRtf(CenterPivotRichText300());
  for (auto _ : state) {
    RtfReadResult read = ReadRtf(rtf);
    benchmark::DoNotOptimize(read.Text.Paragraphs.data());
  }
  // One more read, outside the timing, must equal the text that was written. Otherwise the run is
  // reported as an error, so a reader that drops something cannot pass for a fast one.
  if (ReadRtf(rtf).Text != CenterPivotRichText300()) state.SkipWithError("read back differently");
  Describe(state);
  state.counters["rtf_bytes"] = static_cast<double>(rtf.size());
}
BENCHMARK(BM_CenterPivot300_ReadRtf)->Unit(benchmark::kMicrosecond);

#ifdef KODRA_RICHTEXT_BENCH_QT
void BM_CenterPivot300_SetRichTextIntoQTextDocument(benchmark::State& state) {
  const RichText& text = CenterPivotRichText300();
  for (auto _ : state) {
    // A new document in each pass, so that no pass pays for clearing the text of the one before;
    // making and destroying it is part of the figure.
    QTextDocument document;
    document.setDefaultFont(ReportFont());
    SetRichText(document, text);
    benchmark::DoNotOptimize(document.characterCount());
  }
  Describe(state);
}
BENCHMARK(BM_CenterPivot300_SetRichTextIntoQTextDocument)->Unit(benchmark::kMicrosecond);

void BM_CenterPivot300_DocumentRichTextFromQTextDocument(benchmark::State& state) {
  QTextDocument document;
  document.setDefaultFont(ReportFont());
  SetRichText(document, CenterPivotRichText300());
  for (auto _ : state) {
    RichText text = DocumentRichText(document);
    benchmark::DoNotOptimize(text.Paragraphs.data());
  }
  // Checks the way into the document and out again together: a loss in either SetRichText or
  // DocumentRichText ends here.
  if (DocumentRichText(document) != CenterPivotRichText300()) {
    state.SkipWithError("came out differently");
  }
  Describe(state);
}
BENCHMARK(BM_CenterPivot300_DocumentRichTextFromQTextDocument)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
}  // namespace kodra::bench

int main(int argc, char** argv) {
#ifdef KODRA_RICHTEXT_BENCH_QT
  // Must come before the application object, which picks its platform as it is constructed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);  // fonts for the documents
#endif
  benchmark::Initialize(&argc, argv);
  // Qt and Initialize have taken their own options out of argv by now, so whatever is left after
  // the program's name is a mistake and nothing is run.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
