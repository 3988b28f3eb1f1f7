// The pages of compared tests, read back from the PDF (poppler's pdfinfo
// and pdftotext): the paper, the one-inch margins, every line of the
// table, each block of tests on one page, the charts' page after them, and
// the records' text and the file names in their own letters.

#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include "analysis/compare/ComparisonText.h"
#include "bench/BenchRecords.h"
#include "report/ComparisonPages.h"
#include "report/PdfPages.h"
#include "samples/SampleRecords.h"
#include "support/TestSupport.h"

namespace kodra {
namespace {

using namespace testing;

const MessageFn Quiet = [](const std::string&, const std::string&, MsgIcon, MsgButtons) {
  return MsgAnswer::Ok;
};

// `count` center pivot tests of one field, year after year.
struct Pivots {
  std::vector<CenterPivotRecord> Records;
  std::vector<TestToCompare> Tests;
  TestComparison Comparison;
  explicit Pivots(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      Records.push_back(bench::BenchCenterPivot(40, static_cast<std::uint32_t>(i + 1)));
    }
    for (std::size_t i = 0; i < count; ++i) {
      Tests.push_back({"year " + std::to_string(2014 + i) + ".cpd", &Records[i], {}});
    }
    std::string why;
    Comparison = *CompareTests(Tests, 0, Quiet, why);
  }
};

QString WritePdf(const TempDir& dir, const char* name, const QByteArray& bytes) {
  const std::string path = dir.File(name);
  testing::WriteBytes(path, bytes.toStdString());
  return QString::fromStdString(path);
}

TEST(ComparisonPages, TwelvePivotsABlockOfFourTestsAPage) {
  const Pivots pivots(12);
  const ComparisonPages pages(pivots.Comparison, pivots.Tests);
  TempDir dir("comparison-pages");
  const QString pdf = WritePdf(
      dir, "twelve.pdf",
      pages.Pdf(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF())));
  EXPECT_TRUE(PdfTool("pdfinfo", {pdf}).contains(QStringLiteral("612 x 792 pts")));
  const int count = PdfPageCount(pdf);
  ASSERT_EQ(count, 5);
  const QStringList texts = PdfPageTexts(pdf, count);
  // Every line of the table, in the pages' text.
  const QString all = texts.mid(0, 4).join(QString());
  const std::string table = ComparisonTable(pivots.Comparison);
  for (const QString& line : QString::fromStdString(table).split(QStringLiteral("\r\n"))) {
    EXPECT_TRUE(all.contains(WithoutBlanks(line))) << line.toStdString();
  }
  // A Letter page holds 63 lines of 9 points. The heading and the twelve
  // tests' identities (2 + 12 x 4 = 50 lines) leave 13 of the first page,
  // too few for a block of four tests (three rules, the heading and the
  // dates, then 9 report figures and 16 additional ones with the band's
  // shares, each with its change: 55 lines), or for its heading and report
  // figures (23 lines):
  // each block has a page of its own, its heading at the top.
  EXPECT_TRUE(texts[0].startsWith(QStringLiteral("ComparisonofCenterPivotTests")));
  EXPECT_TRUE(texts[0].endsWith(
      QStringLiteral("Dateoftest:") +
      WithoutBlanks(QString::fromStdString(pivots.Comparison.Tests[11].Identity.TestDate))));
  for (int block = 0; block < 3; ++block) {
    SCOPED_TRACE(block);
    QString heading = QStringLiteral("=").repeated(80) + QStringLiteral("Figure");
    for (int t = 4 * block + 1; t <= 4 * block + 4; ++t) heading += QStringLiteral("Test%1").arg(t);
    EXPECT_TRUE(texts[block + 1].startsWith(heading)) << texts[block + 1].left(200).toStdString();
  }
  // Then the charts' page: the depths of all twelve overlaid, the legend
  // naming each test.
  EXPECT_TRUE(texts[4].startsWith(QStringLiteral("DepthCaughtalongthePivot,TestbyTest")));
  EXPECT_TRUE(texts[4].contains(QStringLiteral("year2014.cpd,6/12/2024(reference)")));
  EXPECT_TRUE(texts[4].contains(QStringLiteral("year2025.cpd,6/12/2024")));
  // Within one inch of the paper's edges on every page, the table's text
  // from the top left corner of that.
  const std::vector<PageBounds> bounds = PdfWordBounds(pdf);
  ASSERT_EQ(bounds.size(), 5u);
  for (std::size_t page = 0; page < bounds.size(); ++page) {
    SCOPED_TRACE(page);
    const PageBounds& b = bounds[page];
    if (page < 4) {
      EXPECT_NEAR(b.Left, 72, 1);
      EXPECT_NEAR(b.Top, 72, 3);
    }
    EXPECT_GE(b.Left, 72 - 1);
    EXPECT_GE(b.Top, 72 - 1);
    EXPECT_LE(b.Right, 612 - 72 + 1);
    EXPECT_LE(b.Bottom, 792 - 72 + 1);
  }
  // The chart at the top of its page as tall as a plot reads, its legend
  // in the upper half: not drawn down the whole page.
  EXPECT_LT(bounds[4].Bottom, 792 / 2);
  EXPECT_GT(bounds[4].Bottom, 72 + 0.6 * (612 - 2 * 72));
}

// Three or four pivots: the heading and the identities leave most of page
// 1, which carries the block's report figures under them; the additional
// figures go on over on page 2 under the block's heading again. On
// Letter in portrait (63 lines) and in landscape (45 lines).
TEST(ComparisonPages, PageOneCarriesTheTableUnderTheHeading) {
  const struct {
    std::size_t Tests;
    QPageSize::PageSizeId Paper;
    QPageLayout::Orientation Orientation;
  } cases[] = {
      {3, QPageSize::Letter, QPageLayout::Portrait},
      {4, QPageSize::Letter, QPageLayout::Portrait},
      {4, QPageSize::Letter, QPageLayout::Landscape},
  };
  TempDir dir("comparison-pages-first");
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.Tests) + " tests, " + QPageSize(c.Paper).name().toStdString() +
                 (c.Orientation ? " landscape" : ""));
    const Pivots pivots(c.Tests);
    const QString pdf =
        WritePdf(dir, "first.pdf",
                 ComparisonPages(pivots.Comparison, pivots.Tests)
                     .Pdf(QPageLayout(QPageSize(c.Paper), c.Orientation, QMarginsF())));
    ASSERT_EQ(PdfPageCount(pdf), 3);
    const QStringList texts = PdfPageTexts(pdf, 3);
    QString heading = QStringLiteral("=").repeated(80) + QStringLiteral("Figure");
    for (std::size_t t = 1; t <= c.Tests; ++t) heading += QStringLiteral("Test%1").arg(t);
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("ComparisonofCenterPivotTests")));
    const qsizetype table = texts[0].indexOf(heading);
    EXPECT_GT(table, 0) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].mid(table).contains(QStringLiteral("Gauges40")));
    EXPECT_TRUE(texts[0].endsWith(QStringLiteral("-").repeated(80))) << texts[0].toStdString();
    EXPECT_FALSE(texts[0].contains(QStringLiteral("Smallestdepth")));
    EXPECT_TRUE(texts[1].startsWith(heading)) << texts[1].left(200).toStdString();
    EXPECT_TRUE(texts[1].contains(QStringLiteral("Smallestdepth")));
    EXPECT_TRUE(texts[1].endsWith(QStringLiteral("=").repeated(80)));
    EXPECT_TRUE(texts[2].startsWith(QStringLiteral("DepthCaughtalongthePivot,TestbyTest")));
  }
}

// A page range chosen in the print dialog: the charts' page is counted
// after the table's four.
TEST(ComparisonPages, APrintedRangeCountsTheChartsPageLast) {
  const Pivots pivots(12);
  const ComparisonPages pages(pivots.Comparison, pivots.Tests);
  TempDir dir("comparison-pages-range");
  const struct {
    int From, To;
    const char* First;  // how the first page printed begins
    int Pages;
  } cases[] = {
      // clang-format off
      {0, 0, "ComparisonofCenterPivotTests", 5},
      {2, 3, "=====", 2},
      {3, 4, "=====", 2},
      {4, 5, "=====", 2},
      {5, 5, "DepthCaughtalongthePivot", 1},
      {6, 9, nullptr, 0},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.From) + "-" + std::to_string(c.To));
    const QString pdf = QString::fromStdString(
        dir.File("range-" + std::to_string(c.From) + "-" + std::to_string(c.To) + ".pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    if (c.From > 0) {
      printer.setPrintRange(QPrinter::PageRange);
      printer.setFromTo(c.From, c.To);
    }
    EXPECT_TRUE(pages.Print(printer));
    if (c.Pages == 0) {
      EXPECT_FALSE(QFile::exists(pdf));
      continue;
    }
    ASSERT_EQ(PdfPageCount(pdf), c.Pages);
    const QStringList texts = PdfPageTexts(pdf, c.Pages);
    EXPECT_TRUE(texts[0].startsWith(QString::fromLatin1(c.First)))
        << texts[0].left(80).toStdString();
    EXPECT_EQ(texts.back().startsWith(QStringLiteral("DepthCaughtalongthePivot")),
              c.From == 0 || c.To >= 5);
  }
}

// A grid whose client is written in Windows-1252, in a file whose name is
// UTF-8, as the file system has it: both read right on the page.
TEST(ComparisonPages, TheRecordsTextAndTheFileNamesInTheirOwnLetters) {
  SolidSetRecord before = samples::SampleSolidSet({40, 40, 60, 60}, 2, 2);
  SolidSetRecord after = samples::SampleSolidSet({45, 50, 50, 55}, 2, 2);
  WriteField(before.ClientName, "Ren\xE9");
  const std::vector<TestToCompare> tests = {{"caf\xC3\xA9 2024.ssd", &before, {}},
                                            {"2025.ssd", &after, {}}};
  std::string why;
  const TestComparison comparison = *CompareTests(tests, 0, Quiet, why);
  TempDir dir("comparison-pages-letters");
  const QString pdf =
      WritePdf(dir, "letters.pdf",
               ComparisonPages(comparison, tests)
                   .Pdf(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF())));
  EXPECT_TRUE(PdfTool("pdfinfo", {pdf}).contains(QStringLiteral("595 x 842 pts")));
  ASSERT_EQ(PdfPageCount(pdf), 2);
  const QStringList texts = PdfPageTexts(pdf, 2);
  const QString& text = texts[0];
  EXPECT_TRUE(text.contains(QStringLiteral("Test1caf\u00E92024.ssd(reference)Client:Ren\u00E9")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("ChristiansenCU%80.095.0change+15.0better")));
  // The maps side by side on the charts' page, named alike: one name too
  // long for its map puts every name on two lines, the file's and then the
  // date and the reference mark, neither cut short.
  EXPECT_TRUE(texts[1].startsWith(QStringLiteral(
      "DepthCaughtovertheGrid,TestbyTestcaf\u00E92024.ssd2025.ssd7/1/2024(reference)7/1/2024")))
      << texts[1].toStdString();
  EXPECT_FALSE(texts[1].contains(QChar(0x2026)));
}

}  // namespace
}  // namespace kodra
