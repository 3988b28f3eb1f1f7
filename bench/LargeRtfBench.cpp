// RTF files that are large in one way each (samples/LargeRtf.h), timed and
// measured where the program meets them: opened in the report window (Open,
// then the box laid out and painted) and in the viewer's box, read and
// written back by the core, and the heap the reader holds at its peak.
// Figures only; nothing here fails on time. Run under Xvfb for the figures
// of a real screen:
//   xvfb-run -a env QT_QPA_PLATFORM=xcb build/bin/kodra_large_rtf_bench

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTextEdit>
#include <fstream>
#include <string>

#include "bench/AllocationCounter.h"
#include "document/SharedState.h"
#include "qtsupport/DialogSeam.h"
#include "report/RtfFiles.h"
#include "report/frmReport.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"
#include "samples/LargeRtf.h"

namespace kodra {
using bench::AllocatedBytes;
using bench::TakeAllocatedBytesPeak;
namespace {

constexpr double MB = 1 << 20;

// The file dialog answers with one file at once.
class OneFile : public DialogSeam {
 public:
  explicit OneFile(QString path) : path_(std::move(path)) {}
  QString ChooseFile(const FileDialogRequest&) override { return path_; }
  QString ChooseFolder(const QString&) override { return {}; }
  bool SetUpPrinter(QPrinter&, const QString&) override { return false; }
  bool PrinterInstalled() override { return false; }

 private:
  QString path_;
};

QString WriteTemporary(const QTemporaryDir& dir, const std::string& bytes) {
  const QString path = dir.filePath(QStringLiteral("large.rtf"));
  std::ofstream(path.toStdString(), std::ios::binary) << bytes;
  return path;
}

// The report window's Open with `rtf`, the box then painted as the user
// would see it.
void OpenInReportWindow(benchmark::State& state, const std::string& rtf) {
  QTemporaryDir dir;
  const QString path = WriteTemporary(dir, rtf);
  SharedState shared;  // no test open: the window starts empty
  OneFile dialogs(path);
  std::string message;
  WindowContext context{
      &shared,
      [&message](const std::string&, const std::string& text, MsgIcon, MsgButtons) {
        message = text;
        return MsgAnswer::Ok;
      },
      &dialogs, nullptr};
  frmReport window(context);
  window.show();
  QApplication::processEvents();
  for (auto _ : state) {
    window.OpenRtf();
    window.Box()->viewport()->repaint();
  }
  if (!message.empty()) state.SkipWithError(message.c_str());
  state.counters["file_MB"] = static_cast<double>(rtf.size()) / MB;
  state.counters["blocks"] = window.Box()->document()->blockCount();
}

void BM_ManyFontsOpenedInReportWindow(benchmark::State& state) {
  OpenInReportWindow(state, samples::ManyFontsRtf(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ManyFontsOpenedInReportWindow)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(65536)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

void BM_ManyColoursOpenedInReportWindow(benchmark::State& state) {
  OpenInReportWindow(state, samples::ManyColoursRtf(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ManyColoursOpenedInReportWindow)
    ->Arg(5000)
    ->Arg(20000)
    ->Arg(65536)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

void BM_AlternatingRunsOpenedInReportWindow(benchmark::State& state) {
  OpenInReportWindow(state,
                     samples::AlternatingRunsRtf(static_cast<std::size_t>(state.range(0)) << 20));
}
BENCHMARK(BM_AlternatingRunsOpenedInReportWindow)
    ->Arg(1)
    ->Arg(4)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

// The viewer's box, as the help file goes in: a plain box, loaded while it
// is hidden, then shown.
void BM_ManyFontsOpenedInViewerBox(benchmark::State& state) {
  const std::string rtf = samples::ManyFontsRtf(static_cast<int>(state.range(0)));
  QTemporaryDir dir;
  const QString path = WriteTemporary(dir, rtf);
  for (auto _ : state) {
    QTextEdit box;
    const RtfLoad loaded = LoadRtfFile(path, *box.document());
    if (!loaded.Ok) state.SkipWithError(qPrintable(loaded.Reason));
    box.show();
    box.viewport()->repaint();
  }
  state.counters["file_MB"] = static_cast<double>(rtf.size()) / MB;
}
BENCHMARK(BM_ManyFontsOpenedInViewerBox)->Arg(65536)->Unit(benchmark::kSecond)->Iterations(1);

// 8-bit bytes as some writers leave them: read, written back, read again.
// A file is either refused at once (opened 0) or reads again once saved
// (opened 1, saved_opens 1).
void BM_HighBytesReadWrittenAndReadAgain(benchmark::State& state) {
  const std::string rtf = samples::HighBytesRtf(static_cast<std::size_t>(state.range(0)) << 20);
  std::size_t written = 0;
  bool opened = false, savedOpens = false;
  for (auto _ : state) {
    const RtfReadResult read = ReadRtf(rtf);
    opened = read.Ok();
    if (!opened) continue;
    const std::string again = WriteRtf(read.Text);
    written = again.size();
    savedOpens = ReadRtf(again).Ok();
  }
  state.counters["file_MB"] = static_cast<double>(rtf.size()) / MB;
  state.counters["opened"] = opened;
  state.counters["saved_MB"] = static_cast<double>(written) / MB;
  state.counters["saved_opens"] = savedOpens;
}
BENCHMARK(BM_HighBytesReadWrittenAndReadAgain)
    ->Arg(7)
    ->Arg(30)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

// The writer's tables: a million runs over 65,536 fonts.
void BM_WriteMillionRunsOverManyFonts(benchmark::State& state) {
  RichText text;
  RichParagraph* paragraph = nullptr;
  for (int i = 0; i < 1'000'000; ++i) {
    if (i % 100 == 0) paragraph = &text.Paragraphs.emplace_back();
    RichFormat format;
    format.Font = "Face " + std::to_string(i % 65536);
    paragraph->Runs.push_back({"x", format});
  }
  std::size_t written = 0;
  for (auto _ : state) written = WriteRtf(text).size();
  state.counters["written_MB"] = static_cast<double>(written) / MB;
}
BENCHMARK(BM_WriteMillionRunsOverManyFonts)->Unit(benchmark::kSecond)->Iterations(1);

// The heap the reader holds at its peak for about `MB` of runs in a font
// with a 255-letter name.
void BM_ReadLongFontNameRunsPeakMemory(benchmark::State& state) {
  const std::string rtf =
      samples::LongFontNameRunsRtf(static_cast<std::size_t>(state.range(0)) << 20);
  std::size_t peak = 0;
  for (auto _ : state) {
    const std::size_t before = AllocatedBytes();
    TakeAllocatedBytesPeak();
    const RtfReadResult read = ReadRtf(rtf);
    peak = TakeAllocatedBytesPeak() - before;
    if (!read.Ok()) state.SkipWithError(std::string(RtfErrorText(read.Error)).c_str());
  }
  state.counters["file_MB"] = static_cast<double>(rtf.size()) / MB;
  state.counters["peak_MB"] = static_cast<double>(peak) / MB;
  state.counters["peak_per_file_byte"] =
      static_cast<double>(peak) / static_cast<double>(rtf.size());
}
BENCHMARK(BM_ReadLongFontNameRunsPeakMemory)->Arg(10)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace kodra
