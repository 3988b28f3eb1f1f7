// kodra-cli report --format pdf: the pages the report window prints, made
// without a window, in-process and by the program itself.

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTextDocument>
#include <filesystem>
#include <sstream>

#include "analysis/centerpivot/CenterPivotReport.h"
#include "cli/Cli.h"
#include "report/PdfPages.h"
#include "report/PrintRichText.h"
#include "report/ReportColouring.h"
#include "report/ReportFont.h"
#include "report/ReportPdf.h"
#include "report/RtfFiles.h"
#include "samples/SampleRecords.h"
#include "support/TestSupport.h"

namespace kodra {
namespace {

using testing::TempDir;

std::string WriteSample(const TempDir& dir) {
  const CenterPivotRecord r = samples::SampleCenterPivot();
  const std::string path = dir.File("pivot.cpd");
  testing::WriteBytes(path, std::string(reinterpret_cast<const char*>(&r), sizeof r));
  return path;
}

int RunWithPdf(const std::vector<std::string>& args, std::string& out, std::string& err) {
  cli::CliEnvironment env;
  env.Now = [] { return ReportClock{"7/4/2024", "3:05:09 PM"}; };
  env.ReportPdf = ReportPdfBytes;
  std::ostringstream o, e;
  const int status = cli::RunCli(args, o, e, env);
  out = o.str();
  err = e.str();
  return status;
}

TEST(CliPdf, TheReportWindowsPagesOnLetterPaper) {
  TempDir dir("cli-pdf");
  const std::string path = WriteSample(dir);
  std::string text, err;
  ASSERT_EQ(RunWithPdf({"report", path}, text, err), 0);
  std::string pdf;
  ASSERT_EQ(RunWithPdf({"report", path, "--format", "pdf"}, pdf, err), 0);
  EXPECT_EQ(err, "");
  ASSERT_EQ(pdf.rfind("%PDF", 0), 0u);
  testing::WriteBytes(dir.File("r.pdf"), pdf);
  const QString file = QString::fromStdString(dir.File("r.pdf"));
  EXPECT_TRUE(testing::PdfTool("pdfinfo", {file}).contains("612 x 792 pts"));
  // Blanks aside (the PDF's text is read back as words), every line.
  auto solid = [](QString t) { return t.remove(QRegularExpression(QStringLiteral("\\s"))); };
  const QString pages = solid(testing::PdfTool("pdftotext", {"-layout", file, "-"}));
  for (const QString& line : QString::fromStdString(text).split(QStringLiteral("\r\n"))) {
    if (line.trimmed().size() > 3) {
      EXPECT_TRUE(pages.contains(solid(line))) << line.toStdString();
    }
  }
  // The text starts one inch from the paper's left and top edges (the
  // report's first line is empty: its first word is a line of 9 points
  // Courier New lower).
  const QString box = testing::PdfTool("pdftotext", {"-bbox", "-f", "1", "-l", "1", file, "-"});
  static const QRegularExpression word(
      QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\""));
  double left = 1e9, top = 1e9;
  for (auto it = word.globalMatch(box); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    left = std::min(left, m.captured(1).toDouble());
    top = std::min(top, m.captured(2).toDouble());
  }
  EXPECT_NEAR(left, 72, 2);
  EXPECT_NEAR(top, 72 + 10.2, 2);
}

TEST(CliPdf, TheProgramItselfWritesThePdf) {
  // Through its pdf helper, which serves every file of the run.
  TempDir dir("cli-pdf-process");
  const std::string path = WriteSample(dir);
  std::filesystem::copy_file(path, dir.File("second.cpd"));
  QProcess p;
  p.start(QStringLiteral(KODRA_CLI_PATH),
          {"report", QString::fromStdString(path), QString::fromStdString(dir.File("second.cpd")),
           "--format", "pdf", "-o", QString::fromStdString(dir.File("out"))});
  ASSERT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitCode(), 0);
  EXPECT_EQ(p.readAllStandardError(), QByteArray());
  for (const char* name : {"out/pivot.cpd.pdf", "out/second.cpd.pdf"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(testing::ReadBytes(dir.File(name)).rfind("%PDF", 0), 0u);
    EXPECT_TRUE(testing::PdfTool("pdftotext", {QString::fromStdString(dir.File(name)), "-"})
                    .contains(QStringLiteral("Center Pivot Water Application Uniformity Test")));
  }
}

TEST(CliRtf, TheToolsRtfIsTheReportWindowsSaveAs) {
  TempDir dir("cli-rtf-window");
  const std::string path = WriteSample(dir);
  std::string rtf, err;
  ASSERT_EQ(RunWithPdf({"report", path, "--format", "rtf"}, rtf, err), 0);
  // The window's Save As of the same report.
  CenterPivotRecord record = samples::SampleCenterPivot();
  const ReportText report =
      BuildCenterPivotReport(record, {},
                             {std::filesystem::absolute(path).lexically_normal().string(), {}}, {})
          .Report;
  QTextDocument box;
  box.setDefaultFont(ReportFont());
  PutReportText(box, report);
  // The same file, but for the empty paragraph the box holds after the
  // report's last line end.
  ASSERT_TRUE(rtf.ends_with("}\r\n"));
  EXPECT_EQ(rtf.substr(0, rtf.size() - 3) + "\\par\r\n\\par}\r\n", DocumentRtf(box).toStdString());
}

}  // namespace
}  // namespace kodra
