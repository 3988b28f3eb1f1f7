// kodra-cli's charts: `chart` as PNG, SVG and PDF files, `report --format
// pdf --charts` and `compare --format pdf`, in-process and by the program
// itself.

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <filesystem>
#include <sstream>

#include "bench/BenchRecords.h"
#include "cli/Cli.h"
#include "cli/CliTestFiles.h"
#include "cli/HelperAnswers.h"
#include "report/PdfPages.h"
#include "report/ReportPdf.h"
#include "samples/SampleRecords.h"
#include "support/TestSupport.h"

namespace kodra {
namespace {

using testing::CliRun;
using testing::TempDir;

// Runs the tool inside the test process. The environment from TestEnvironment gets its PDF and
// chart hooks filled with direct calls to the functions that make the bytes, so these runs start
// no program. The tests below that use QProcess take the other route, through the real executable.
CliRun InProcess(const std::vector<std::string>& args) {
  cli::CliEnvironment env = testing::TestEnvironment();
  env.ReportPdf = ReportPdfBytes;
  env.ChartFile = [](const cli::ChartRequest& chart) -> Expected<std::string, std::string> {
    return cli::ChartFileBytes(chart);
  };
  env.ReportPdfWithCharts = [](const ReportText& report, const cli::ChartRequest& chart)
      -> Expected<std::string, std::string> { return cli::ReportWithChartsBytes(report, chart); };
  env.ComparisonPdf =
      [](const cli::ComparisonRequest& comparison) -> Expected<std::string, std::string> {
    return cli::ComparisonPdfBytes(comparison);
  };
  return testing::RunToolIn(args, env);
}

// Three inputs, with the one that fails in the middle: grid.ssd after it must still be written, so
// one stopped test may not end the run. Status 1 reports the failure even though two pictures were
// made.
TEST(CliChart, PicturesOfEachFileInTheOrderGiven) {
  TempDir dir("cli-chart");
  const std::string pivot =
      testing::WriteRecordFile(dir, "pivot.cpd", samples::SampleCenterPivot());
  const std::string grid = testing::WriteRecordFile(dir, "grid.ssd", samples::SampleSolidSet());
  auto empty = samples::EmptyPivot();
  const std::string stopped = testing::WriteRecordFile(dir, "empty.cpd", *empty);

  // With several inputs, -o names a folder. Each picture there is called after its input with the
  // format's extension added, as in pivot.cpd to out/pivot.cpd.png; no --format is given here, so
  // PNG is the default.
  CliRun run =
      InProcess({"chart", pivot, stopped, grid, "--size", "640x480", "-o", dir.File("out")});
  // The test the data check stops has no picture, and says so as the
  // report command does; the others are written.
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Err.find("empty.cpd: the data check stopped the report; there are no charts"),
            std::string::npos)
      << run.Err;
  EXPECT_FALSE(std::filesystem::exists(dir.File("out/empty.cpd.png")));
  for (const char* name : {"out/pivot.cpd.png", "out/grid.ssd.png"}) {
    const QImage image(QString::fromStdString(dir.File(name)));
    EXPECT_EQ(image.size(), QSize(640, 480)) << name;
    // qRgb has full alpha, so a transparent corner fails here just as a coloured one does.
    EXPECT_EQ(image.pixel(1, 1), qRgb(255, 255, 255)) << name;
  }

  // A single chart without -o goes to standard output. Searching backwards from position 0 can
  // match only at the very start, so nothing may come before the XML declaration.
  run = InProcess({"chart", grid, "--format", "svg"});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out.rfind("<?xml", 0), 0u);
  EXPECT_NE(run.Out.find("Depth Caught over the Grid"), std::string::npos);

  // With one input, -o is the file itself and not a folder as above.
  run = InProcess({"chart", pivot, "--format", "pdf", "-o", dir.File("c.pdf")});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(testing::PdfPageCount(QString::fromStdString(dir.File("c.pdf"))), 1);
}

// Wrong usage gives status 2, apart from the status 1 of a file that fails. This test never
// creates a.cpd, so the options have to be refused without help from the file's contents. In the
// --size cases, 100x100 is well formed and is refused for the pdf format, while a zero width and a
// missing height both get the message naming the expected form.
TEST(CliChart, OptionsThatDoNotGoTogether) {
  const struct {
    std::vector<std::string> Args;
    const char* Error;
  } cases[] = {
      {{"report", "a.cpd", "--charts"}, "--charts goes with report --format pdf only"},
      {{"chart", "a.cpd", "--format", "pdf", "--size", "100x100"}, "--size goes with chart"},
      {{"chart", "a.cpd", "--size", "0x100"}, "WIDTHxHEIGHT"},
      {{"chart", "a.cpd", "--size", "100"}, "WIDTHxHEIGHT"},
      {{"chart", "a.cpd", "--format", "text"}, "the chart command has no text format"},
      {{"report", "a.cpd", "--format", "png"}, "the report command has no png format"},
  };
  for (const auto& c : cases) {
    const CliRun run = InProcess(c.Args);
    EXPECT_EQ(run.Status, 2) << c.Error;
    EXPECT_NE(run.Err.find(c.Error), std::string::npos) << run.Err;
  }
}

TEST(CliChart, ReportPdfWithChartsHasTheReportPagesThenAChartPage) {
  // By the program itself, through its helper.
  TempDir dir("cli-chart-process");
  const std::string pivot =
      testing::WriteRecordFile(dir, "pivot.cpd", samples::SampleCenterPivot());
  const std::string grid = testing::WriteRecordFile(dir, "grid.ssd", samples::SampleSolidSet());
  for (const std::string& path : {pivot, grid}) {
    SCOPED_TRACE(path);
    // The date and time are fixed because the report's text is compared between two separate runs;
    // with the real clock the two could differ.
    const auto run = [&](QStringList extra, const std::string& out) {
      QProcess p;
      p.start(QStringLiteral(KODRA_CLI_PATH),
              QStringList{"report", QString::fromStdString(path), "--format", "pdf", "--date",
                          "7/4/2024", "--time", "3:05:09 PM", "-o", QString::fromStdString(out)} +
                  extra);
      EXPECT_TRUE(p.waitForFinished(60000));
      EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    };
    run({}, dir.File("plain.pdf"));
    run({"--charts"}, dir.File("charts.pdf"));
    const int report = testing::PdfPageCount(QString::fromStdString(dir.File("plain.pdf")));
    ASSERT_GE(report, 1);
    EXPECT_EQ(testing::PdfPageCount(QString::fromStdString(dir.File("charts.pdf"))), report + 1);
    // The report's pages are the same text; the last page is the charts'.
    const QString n = QString::number(report);
    // Stopping at page n, the length of the plain report, keeps the chart page out of the
    // comparison. For a two-page report, pages 1 and 2 are compared and page 3 is read on its own
    // below.
    EXPECT_EQ(testing::PdfTool("pdftotext",
                               {"-l", n, QString::fromStdString(dir.File("charts.pdf")), "-"}),
              testing::PdfTool("pdftotext", {QString::fromStdString(dir.File("plain.pdf")), "-"}));
    const QString last = testing::PdfTool(
        "pdftotext",
        {"-f", QString::number(report + 1), QString::fromStdString(dir.File("charts.pdf")), "-"});
    EXPECT_TRUE(last.contains(QStringLiteral("Distribution of the Depth Caught")))
        << last.toStdString();
  }
}

// kodra-cli compare --format pdf: the Compare Tests window's pages. Three
// years of one pivot and a grid among them, left out: the heading and the
// three tests (14 lines) and their block (50 lines with the closing rule)
// are more than a Letter page's 63, so the block and the test left out go
// on the second page; the third is the charts'.
TEST(CliCompare, PdfTheTablesPagesThenTheCharts) {
  TempDir dir("cli-compare-pdf");
  std::vector<std::string> files;
  // Seeds 1, 2 and 3 name the files year 2023, year 2024 and year 2025.
  for (std::uint32_t seed : {1u, 2u, 3u}) {
    files.push_back(testing::WriteRecordFile(dir, "year " + std::to_string(2022 + seed) + ".cpd",
                                             bench::BenchCenterPivot(40, seed)));
  }
  // The grid goes in second place, after the reference, so it is Test 2. The numbers are those of
  // the command line and do not close up when a test is left out, which is why the table's heading
  // below reads Test 1, Test 3, Test 4.
  files.insert(files.begin() + 1,
               testing::WriteRecordFile(dir, "grid.ssd", samples::SampleSolidSet()));
  std::vector<std::string> args = {"compare"};
  args.insert(args.end(), files.begin(), files.end());
  const CliRun text = InProcess(args);
  EXPECT_EQ(text.Status, 1);
  // Added only after the text run, so both runs compare the same files in the same order.
  args.insert(args.end(), {"--format", "pdf", "-o", dir.File("compare.pdf")});
  const CliRun run = InProcess(args);
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err, text.Err);  // the grid left out, as the text says
  const QString pdf = QString::fromStdString(dir.File("compare.pdf"));
  EXPECT_TRUE(testing::PdfTool("pdfinfo", {pdf}).contains(QStringLiteral("612 x 792 pts")));
  ASSERT_EQ(testing::PdfPageCount(pdf), 3);
  // The page texts come back with their blanks removed, so the expected strings here are written
  // without spaces or passed through WithoutBlanks.
  const QStringList pages = testing::PdfPageTexts(pdf, 3);
  EXPECT_TRUE(pages[0].startsWith(QStringLiteral("ComparisonofCenterPivotTests")));
  EXPECT_TRUE(pages[1].startsWith(QStringLiteral("=").repeated(80) +
                                  QStringLiteral("FigureTest1Test3Test4")));
  EXPECT_TRUE(
      pages[1].endsWith(QStringLiteral("Leftout") +
                        testing::WithoutBlanks(QString::fromStdString("Test 2   " + files[1])) +
                        QStringLiteral("asolidsettest;thereferenceisacenterpivottest") +
                        QStringLiteral("=").repeated(80)))
      << pages[1].right(200).toStdString();
  // The two table pages are joined because a line of the text output may fall on either one.
  for (const QString& line : QString::fromStdString(text.Out).split(QStringLiteral("\r\n"))) {
    EXPECT_TRUE((pages[0] + pages[1]).contains(testing::WithoutBlanks(line))) << line.toStdString();
  }
  EXPECT_TRUE(pages[2].startsWith(QStringLiteral("DepthCaughtalongthePivot,TestbyTest")));
  EXPECT_TRUE(pages[2].contains(QStringLiteral("year2023.cpd,6/12/2024(reference)")));
  EXPECT_TRUE(pages[2].contains(QStringLiteral("year2025.cpd,6/12/2024")));
  EXPECT_FALSE(pages[2].contains(QStringLiteral("grid.ssd")));

  // By the program itself, through its helper: the same pages.
  QProcess p;
  QStringList arguments;
  // Leaves out the last two arguments, -o and its path, so the program writes to its own file. Of
  // the nine arguments, the first seven are kept: compare, four files, --format and pdf.
  for (std::size_t i = 0; i + 2 < args.size(); ++i) arguments << QString::fromStdString(args[i]);
  p.start(QStringLiteral(KODRA_CLI_PATH),
          arguments << "-o" << QString::fromStdString(dir.File("process.pdf")));
  ASSERT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitCode(), 1);
  EXPECT_EQ(testing::PdfPageTexts(QString::fromStdString(dir.File("process.pdf")), 3), pages);
}

}  // namespace
}  // namespace kodra
