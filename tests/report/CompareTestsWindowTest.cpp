// The Compare Tests window: files added through the Open dialog and by
// dropping them, removed, reordered and a new reference picked, the table
// shown as the comparison has it, and Save as CSV giving the comparison's
// own bytes.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTest>
#include <QUrl>

#include "analysis/compare/ComparisonText.h"
#include "charts/ComparisonChartView.h"
#include "qtsupport/WindowPlacement.h"
#include "records/DataFiles.h"
#include "report/ComparisonClipboard.h"
#include "report/PdfPages.h"
#include "report/ReportTestSupport.h"
#include "report/frmCompareTests.h"
#include "samples/SampleRecords.h"

namespace kodra {
namespace {

using namespace testing;

struct CompareFixture : ReportFixture {
  TempDir Dir{"compare-window"};
  std::vector<CenterPivotRecord> Pivots;
  SolidSetRecord Grid = bench::BenchSolidSet(5, 4, 3);
  CompareFixture() {
    for (std::uint32_t seed : {1u, 2u, 3u}) Pivots.push_back(bench::BenchCenterPivot(40, seed));
    WriteField(Pivots[1].ClientName,
               "Jos\xE9 Pe\xF1"
               "a");  // Windows-1252 text
    for (std::size_t i = 0; i < Pivots.size(); ++i) {
      EXPECT_TRUE(WriteDataFile(Pivot(i), Pivots[i]).Ok());
    }
    EXPECT_TRUE(WriteDataFile(Dir.File("orchard.ssd"), Grid).Ok());
  }
  std::string Pivot(std::size_t i) const {
    return Dir.File("year " + std::to_string(2021 + i) + ".cpd");
  }
  // What the core makes of the files in this order, read from the files.
  TestComparison Expected(const std::vector<std::string>& files, std::size_t reference) {
    std::vector<CenterPivotRecord> records(files.size());
    std::vector<TestToCompare> tests;
    for (std::size_t i = 0; i < files.size(); ++i) {
      TestToCompare t{files[i], std::nullopt, {}};
      if (TestTypeOfFile(files[i]) == TestType::CenterPivot) {
        EXPECT_TRUE(ReadDataFile(files[i], records[i]).Ok());
        t.Test = &records[i];
      } else {
        t.Test = &Grid;
      }
      tests.push_back(std::move(t));
    }
    const MessageFn quiet = [](const std::string&, const std::string&, MsgIcon, MsgButtons) {
      return MsgAnswer::Ok;
    };
    std::string why;
    std::optional<TestComparison> c = CompareTests(tests, reference, quiet, why);
    EXPECT_TRUE(c) << why;
    return *c;
  }
};

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

// Every cell of the window's table against the comparison: one column per
// compared test, one row per figure the tests have, the value and, beside
// every test but the reference, the change with its sign and its word.
void ExpectTable(const frmCompareTests& w, const TestComparison& c) {
  const QTableWidget& t = w.Table();
  ASSERT_EQ(t.columnCount(), static_cast<int>(c.Tests.size()));
  int row = 0;
  for (int r = 0; r < ResultColumnCount + static_cast<int>(AdditionalColumnCount); ++r) {
    const bool result = r < ResultColumnCount;
    const auto rc = static_cast<ResultColumn>(r);
    const auto ac = static_cast<AdditionalColumn>(r - ResultColumnCount);
    if (result ? !c.HasResult(rc) : !c.HasAdditional(ac)) continue;
    if (!result && ac == Average) continue;  // the average depth, one row
    const FigureMeaning& meaning = result ? ResultMeaning(rc) : AdditionalMeaning(ac);
    ASSERT_LT(row, t.rowCount());
    EXPECT_TRUE(t.verticalHeaderItem(row)->text().startsWith(QString::fromLatin1(meaning.Label)));
    for (std::size_t i = 0; i < c.Tests.size(); ++i) {
      const ComparedTest& test = c.Tests[i];
      const std::optional<Figure>& value = result ? test.Results[rc] : test.Additional[ac];
      const FigureChange& change = result ? test.ResultChanges[rc] : test.AdditionalChanges[ac];
      QString want = value ? Q(TableValue(*value, meaning.Decimals)) : QStringLiteral("-");
      if (i != c.Reference && change.Change) {
        want += QStringLiteral("   ") + Q(TableChange(change, meaning.Decimals));
      }
      const QTableWidgetItem* cell = t.item(row, static_cast<int>(i));
      ASSERT_TRUE(cell);
      EXPECT_EQ(cell->text(), want) << meaning.Label << " test " << i;
      const bool coloured = cell->background().style() != Qt::NoBrush;
      const bool judged = i != c.Reference && (change.Verdict == ChangeVerdict::Better ||
                                               change.Verdict == ChangeVerdict::Worse);
      EXPECT_EQ(coloured, judged) << meaning.Label << " test " << i;
      if (judged) {
        EXPECT_TRUE(cell->text().contains(QString::fromLatin1(VerdictWord(change.Verdict))));
      }
    }
    ++row;
  }
  EXPECT_EQ(row, t.rowCount());
}

void Drop(frmCompareTests& w, const std::string& file) {
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(Q(file))});
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&w, &enter);
  ASSERT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&w, &drop);
}

void Click(frmCompareTests& w, int row, const char* button) {
  w.findChild<QListWidget*>(QStringLiteral("lstTests"))->setCurrentRow(row);
  auto* b = w.findChild<QPushButton*>(QString::fromLatin1(button));
  ASSERT_TRUE(b);
  ASSERT_TRUE(b->isEnabled()) << button;
  QTest::mouseClick(b, Qt::LeftButton);
}

TEST(CompareTestsWindow, TableFollowsAddRemoveReorderAndReference) {
  CompareFixture f;
  frmCompareTests w(f.Context());
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Compare Tests"));
  EXPECT_EQ(w.Table().columnCount(), 0);

  // Two pivots and the solid set picked together in the Open dialog: the
  // solid set is left out with its reason.
  const std::string grid = f.Dir.File("orchard.ssd");
  f.Dialogs.FileLists.push_back({Q(f.Pivot(0)), Q(grid), Q(f.Pivot(1))});
  QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("cmdAdd")), Qt::LeftButton);
  ASSERT_EQ(f.Dialogs.FileRequests.size(), 1u);
  EXPECT_EQ(f.Dialogs.FileRequests[0].Kind, FileDialogRequest::Mode::Open);
  EXPECT_EQ(w.Files(), QStringList({Q(f.Pivot(0)), Q(grid), Q(f.Pivot(1))}));
  ExpectTable(w, f.Expected({f.Pivot(0), grid, f.Pivot(1)}, 0));
  EXPECT_EQ(w.LeftOut().text(),
            QStringLiteral("Left out: ") + Q(grid) +
                QStringLiteral(": a solid set test; the reference is a center pivot test"));
  EXPECT_TRUE(w.Table().horizontalHeaderItem(0)->text().endsWith(QStringLiteral("(reference)")));

  // The third year dropped on the window, the solid set removed.
  Drop(w, f.Pivot(2));
  Click(w, 1, "cmdRemove");
  EXPECT_EQ(w.Files(), QStringList({Q(f.Pivot(0)), Q(f.Pivot(1)), Q(f.Pivot(2))}));
  EXPECT_TRUE(w.LeftOut().text().isEmpty());
  ExpectTable(w, f.Expected({f.Pivot(0), f.Pivot(1), f.Pivot(2)}, 0));

  // The last year moved up to the top: the reference moves with its test.
  Click(w, 2, "cmdMoveUp");
  Click(w, 1, "cmdMoveUp");
  EXPECT_EQ(w.Files(), QStringList({Q(f.Pivot(2)), Q(f.Pivot(0)), Q(f.Pivot(1))}));
  EXPECT_EQ(w.Reference(), 1);
  ExpectTable(w, f.Expected({f.Pivot(2), f.Pivot(0), f.Pivot(1)}, 1));
  Click(w, 0, "cmdMoveDown");
  EXPECT_EQ(w.Reference(), 0);

  // The last test made the reference: every change is against it.
  Click(w, 2, "cmdReference");
  EXPECT_EQ(w.Reference(), 2);
  ExpectTable(w, f.Expected({f.Pivot(0), f.Pivot(2), f.Pivot(1)}, 2));
  EXPECT_TRUE(w.Table().horizontalHeaderItem(2)->text().endsWith(QStringLiteral("(reference)")));

  // Down to one test: nothing to compare, and the window says so.
  Click(w, 0, "cmdRemove");
  Click(w, 0, "cmdRemove");
  EXPECT_EQ(w.Table().columnCount(), 0);
  EXPECT_FALSE(w.LeftOut().text().isEmpty());
  EXPECT_TRUE(f.Shown.Shown.empty());
}

// The names of the chart's lines, in the order drawn in the legend.
std::vector<std::string> LineNames(const frmCompareTests& w) {
  std::vector<std::string> names;
  const auto& charts = w.ChartView().Charts();
  if (!charts || !charts->Depths) return names;
  for (const ComparedLine& line : charts->Depths->Lines) names.push_back(line.Name);
  return names;
}

TEST(CompareTestsWindow, ChartsBelowTheTableFollowTheTests) {
  CompareFixture f;
  frmCompareTests w(f.Context());
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  ComparisonChartView& view = w.ChartView();
  EXPECT_FALSE(view.isVisible());
  EXPECT_FALSE(view.Charts());

  // Two years added: a line each, below the table in the splitter.
  f.Dialogs.FileLists.push_back({Q(f.Pivot(0)), Q(f.Pivot(1))});
  QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("cmdAdd")), Qt::LeftButton);
  EXPECT_TRUE(view.isVisible());
  ASSERT_TRUE(view.parentWidget() && view.parentWidget()->parentWidget());
  EXPECT_EQ(w.Splitter().indexOf(view.parentWidget()->parentWidget()), 1);  // a scroll area
  EXPECT_EQ(w.Splitter().indexOf(&w.Table()), -1);
  EXPECT_GT(view.mapTo(&w, QPoint(0, 0)).y(),
            w.Table().mapTo(&w, QPoint(0, w.Table().height())).y());
  EXPECT_EQ(LineNames(w), (std::vector<std::string>{"year 2021.cpd, 6/12/2024 (reference)",
                                                    "year 2022.cpd, 6/12/2024"}));
  EXPECT_EQ(view.Charts()->Depths->Lines[0].Points.size(), 40u);

  // The third year, the solid set (left out: no map, no line), reordered,
  // a new reference, one removed: the lines follow each time.
  Drop(w, f.Pivot(2));
  Drop(w, f.Dir.File("orchard.ssd"));
  EXPECT_EQ(LineNames(w).size(), 3u);
  EXPECT_FALSE(view.Charts()->Maps);
  Click(w, 2, "cmdMoveUp");
  EXPECT_EQ(LineNames(w),
            (std::vector<std::string>{"year 2021.cpd, 6/12/2024 (reference)",
                                      "year 2023.cpd, 6/12/2024", "year 2022.cpd, 6/12/2024"}));
  Click(w, 2, "cmdReference");
  EXPECT_EQ(LineNames(w)[2], "year 2022.cpd, 6/12/2024 (reference)");
  EXPECT_TRUE(view.Charts()->Depths->Lines[2].Reference);
  Click(w, 0, "cmdRemove");
  EXPECT_EQ(LineNames(w), (std::vector<std::string>{"year 2023.cpd, 6/12/2024",
                                                    "year 2022.cpd, 6/12/2024 (reference)"}));

  // The border dragged down gives the table the room the chart gives up,
  // down to the least the chart can be drawn in; below that it scrolls.
  const int chartHeight = view.height();
  const QList<int> sizes = w.Splitter().sizes();
  w.Splitter().setSizes({sizes[0] + 50, sizes[1] - 50});
  EXPECT_EQ(view.height(), chartHeight - 50);
  w.Splitter().setSizes({sizes[0] + sizes[1] - 10, 10});
  EXPECT_EQ(view.height(), view.minimumHeight());
  EXPECT_GT(view.minimumHeight(), w.Splitter().sizes()[1]);
  w.Splitter().setSizes(sizes);

  // Down to one test: no chart.
  Click(w, 0, "cmdRemove");
  Click(w, 1, "cmdRemove");
  EXPECT_FALSE(view.Charts());
  EXPECT_FALSE(view.isVisible());

  // Grids instead: their maps side by side, each in its place.
  Click(w, 0, "cmdRemove");
  const std::string second = f.Dir.File("orchard 2025.ssd");
  SolidSetRecord grid = bench::BenchSolidSet(4, 3, 9);
  ASSERT_TRUE(WriteDataFile(second, grid).Ok());
  w.AddFiles({Q(f.Dir.File("orchard.ssd")), Q(second)});
  ASSERT_TRUE(view.Charts());
  ASSERT_TRUE(view.Charts()->Maps);
  const auto& maps = view.Charts()->Maps->Maps;
  ASSERT_EQ(maps.size(), 2u);
  EXPECT_EQ(maps[0].Map->Columns, 5);
  EXPECT_EQ(maps[1].Map->Columns, 4);
  EXPECT_TRUE(view.isVisible());
}

// Whole figure rows the table shows without scrolling.
int FigureRowsShown(const QTableWidget& t) {
  int shown = 0;
  for (int r = 0; r < t.rowCount(); ++r) {
    if (t.rowViewportPosition(r) + t.rowHeight(r) <= t.viewport()->height()) ++shown;
  }
  return shown;
}

// The list is as high as its files (three rows at least, six at most) and
// the table shows its first rows at once (four where the chart would be
// cut short otherwise), in the window as it opens at 100 % and as it fits
// a 1920 x 1080 screen at 200 %, for pivots and grids. The pivots' chart
// is whole beside those rows on the whole of that screen.
TEST(CompareTestsWindow, TheTableShowsItsFirstRowsBesideTheChart) {
  CompareFixture f;
  QStringList grids;
  for (std::uint32_t seed : {4u, 5u, 6u, 7u, 8u, 9u, 10u}) {
    const std::string file = f.Dir.File("grid " + std::to_string(seed) + ".ssd");
    ASSERT_TRUE(WriteDataFile(file, bench::BenchSolidSet(8, 10, seed)).Ok());
    grids << Q(file);
  }
  const QStringList pivots = {Q(f.Pivot(0)), Q(f.Pivot(1)), Q(f.Pivot(2))};
  struct Case {
    QSize Window;
    QStringList Files;
    int ListRows;
    bool ChartWhole;  // drawn whole, not scrolled
  } cases[] = {
      {{1000, 820}, pivots.mid(0, 2), 3, true},
      {{1000, 820}, grids.mid(0, 5), 5, true},
      {{960, 500}, pivots, 3, false},
      {{960, 500}, grids, 6, false},
      // The whole of a 1920 x 1080 screen at 200 %, below the menu bar.
      {{960, 540}, pivots, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Window.height());
    SCOPED_TRACE(c.Files.size());
    frmCompareTests w(f.Context());
    w.resize(c.Window);
    w.AddFiles(c.Files);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const auto& list = *w.findChild<QListWidget*>(QStringLiteral("lstTests"));
    EXPECT_EQ(list.height(), 2 * list.frameWidth() + c.ListRows * list.sizeHintForRow(0));
    EXPECT_GE(FigureRowsShown(w.Table()), std::min(4, w.Table().rowCount()));
    EXPECT_TRUE(w.ChartView().isVisible());
    EXPECT_GE(w.ChartView().visibleRegion().boundingRect().height(), c.Window.height() / 4);
    if (c.ChartWhole) {
      EXPECT_EQ(w.ChartView().visibleRegion().boundingRect().height(), w.ChartView().height());
    }
  }
}

TEST(CompareTestsWindow, SaveAsCsvWritesTheComparisonsBytes) {
  CompareFixture f;
  frmCompareTests w(f.Context());
  w.AddFiles({Q(f.Pivot(0)), Q(f.Pivot(1)), Q(f.Dir.File("orchard.ssd"))});
  w.SetReference(1);
  const std::string csv = f.Dir.File("three years");  // the extension is added
  f.Dialogs.Files.push_back(Q(csv));
  w.SaveAsCsv();
  ASSERT_EQ(f.Dialogs.FileRequests.size(), 1u);
  EXPECT_EQ(f.Dialogs.FileRequests[0].Kind, FileDialogRequest::Mode::Save);
  // In UTF-8, as kodra-cli compare --format csv writes it: the records'
  // text converted, and only that.
  TestComparison expected = f.Expected({f.Pivot(0), f.Pivot(1), f.Dir.File("orchard.ssd")}, 1);
  EXPECT_EQ(expected.Tests[1].Identity.Client,
            "Jos\xE9 Pe\xF1"
            "a");
  expected.Tests[1].Identity.Client =
      "Jos\xC3\xA9 Pe\xC3\xB1"
      "a";
  EXPECT_EQ(testing::ReadBytes(csv + ".csv"), ComparisonCsv(expected));
  // The only box: the question before creating the file.
  for (const auto& m : f.Shown.Shown) EXPECT_NE(m.Title, "File Save Error");
}

// Print, Save as PDF and Copy wait for a comparison; then the printed
// pages and the PDF file are the same pages (the print dialog's paper kept
// for the file), and the clipboard holds the table's cells.
TEST(CompareTestsWindow, PrintSaveAsPdfAndCopy) {
  CompareFixture f;
  frmCompareTests w(f.Context());
  const char* const commands[] = {"mnuSaveAsCsv", "mnuSaveAsPdf", "mnuPrint", "mnuCopy"};
  const auto action = [&w](const char* name) {
    return w.findChild<QAction*>(QString::fromLatin1(name));
  };
  w.AddFiles({Q(f.Pivot(0))});
  for (const char* name : commands) EXPECT_FALSE(action(name)->isEnabled()) << name;
  w.AddFiles({Q(f.Pivot(1)), Q(f.Pivot(2))});
  for (const char* name : commands) EXPECT_TRUE(action(name)->isEnabled()) << name;
  const TestComparison expected = f.Expected({f.Pivot(0), f.Pivot(1), f.Pivot(2)}, 0);

  const QString printed = Q(f.Dir.File("printed.pdf"));
  f.Dialogs.Print.push_back([&](QPrinter& printer) {
    printer.setOutputFileName(printed);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPrintRange(QPrinter::AllPages);
    return true;
  });
  action("mnuPrint")->trigger();
  EXPECT_EQ(f.Dialogs.PrintTitles, QStringList({QStringLiteral("Print Comparison")}));
  f.Dialogs.Files.push_back(Q(f.Dir.File("three years")));  // the extension is added
  action("mnuSaveAsPdf")->trigger();
  ASSERT_EQ(f.Dialogs.FileRequests.size(), 1u);
  EXPECT_EQ(f.Dialogs.FileRequests[0].DefaultSuffix, QStringLiteral("pdf"));
  const QString saved = Q(f.Dir.File("three years.pdf"));
  for (const auto& m : f.Shown.Shown) EXPECT_NE(m.Title, "File Save Error");

  // Three tests of 40 gauges on Letter: the heading and their identities
  // (14 lines) and their block (50 lines with the closing rule) are more
  // than a page's 63, so the block begins the second page; the charts
  // are the third.
  for (const QString& pdf : {printed, saved}) {
    SCOPED_TRACE(pdf.toStdString());
    EXPECT_TRUE(PdfTool("pdfinfo", {pdf}).contains(QStringLiteral("612 x 792 pts")));
    ASSERT_EQ(PdfPageCount(pdf), 3);
  }
  const QStringList pages = PdfPageTexts(printed, 3);
  EXPECT_EQ(PdfPageTexts(saved, 3), pages);
  EXPECT_TRUE(pages[1].startsWith(QStringLiteral("=").repeated(80) +
                                  QStringLiteral("FigureTest1Test2Test3")));
  EXPECT_TRUE(pages[2].startsWith(QStringLiteral("DepthCaughtalongthePivot,TestbyTest")));
  TestComparison utf8 = expected;
  IdentitiesToUtf8(utf8);
  for (const QString& line : Q(ComparisonTable(utf8)).split(QStringLiteral("\r\n"))) {
    EXPECT_TRUE((pages[0] + pages[1]).contains(WithoutBlanks(line))) << line.toStdString();
  }

  action("mnuCopy")->trigger();
  const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
  ASSERT_TRUE(copied);
  EXPECT_EQ(copied->text(), ComparisonTabText(expected));
  EXPECT_TRUE(copied->text().startsWith(
      QStringLiteral("Figure\tUnit\tTest 1 (reference)\tTest 2\tTest 2 change\tTest 3\tTest 3 "
                     "change\r\nFile\t\t")));
  EXPECT_TRUE(copied->text().contains(QStringLiteral("Client\t\tClient 1\tJos\u00E9 Pe\u00F1a\t")));
  // The HTML's changes coloured as the window colours them.
  const QString html = copied->html();
  EXPECT_TRUE(html.contains(QStringLiteral("<td style=\"background-color:#c8f0c8\">+")));
  EXPECT_TRUE(html.contains(QStringLiteral("<td style=\"background-color:#f8c8c8\">")));
  EXPECT_TRUE(html.contains(QStringLiteral("<td>Jos\u00E9 Pe\u00F1a</td>")));
}

// Grids that differ by 0.02 mL in one cup: CU 80.0 % against 79.992 %, no
// change at the table's one decimal, and no colour.
TEST(CompareTestsWindow, AChangeTooSmallToShowIsNotColoured) {
  CompareFixture f;
  for (const auto& [name, last] :
       {std::pair{"before.ssd", 60.0f}, std::pair{"after.ssd", 60.02f}}) {
    ASSERT_TRUE(
        WriteDataFile(f.Dir.File(name), samples::SampleSolidSet({40, 40, 60, last}, 2, 2)).Ok());
  }
  frmCompareTests w(f.Context());
  w.AddFiles({Q(f.Dir.File("before.ssd")), Q(f.Dir.File("after.ssd"))});
  const QTableWidget& t = w.Table();
  int cu = -1;
  for (int r = 0; r < t.rowCount(); ++r) {
    if (t.verticalHeaderItem(r)->text().startsWith(QStringLiteral("Christiansen CU"))) cu = r;
  }
  ASSERT_GE(cu, 0);
  EXPECT_EQ(t.item(cu, 1)->text(), QStringLiteral("80.0   +0.0"));
  EXPECT_EQ(t.item(cu, 1)->background().style(), Qt::NoBrush);
}

// Pictures for a person to look at, taken only when KODRA_SCREENSHOT_DIR
// names a folder (run under Xvfb with QT_QPA_PLATFORM=xcb, at any
// QT_SCALE_FACTOR): three years of a pivot, and three of a grid. With
// KODRA_SCREENSHOT_HOLD set each window stays up four seconds, for a
// picture of the whole screen with its frame.
TEST(CompareTestsWindow, Screenshot) {
  const QString dir = qEnvironmentVariable("KODRA_SCREENSHOT_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "KODRA_SCREENSHOT_DIR is not set";
  const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
  const QString percent =
      scale == QStringLiteral("2") ? QStringLiteral("200") : QStringLiteral("100");
  CompareFixture f;
  QStringList grids;
  for (std::uint32_t seed : {4u, 5u, 6u}) {
    const std::string file = f.Dir.File("orchard " + std::to_string(2017 + seed) + ".ssd");
    SolidSetRecord grid = bench::BenchSolidSet(8, 10, seed);
    ASSERT_TRUE(WriteDataFile(file, grid).Ok());
    grids << Q(file);
  }
  const std::pair<const char*, QStringList> shots[] = {
      {"center-pivot", {Q(f.Pivot(0)), Q(f.Pivot(1)), Q(f.Pivot(2))}},
      {"center-pivot-left-out",
       {Q(f.Pivot(0)), Q(f.Pivot(1)), Q(f.Pivot(2)), Q(f.Dir.File("orchard.ssd"))}},
      {"solid-set", grids},
  };
  for (const auto& [name, files] : shots) {
    frmCompareTests w(f.Context());
    w.AddFiles(files);
    // As the program opens it: on the screen, whatever the scale.
    FitWindowOnScreen(w, {});
    RefitWhenShown(w);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::qWait(300);
    const QString file = dir + QStringLiteral("/compare-") + QString::fromLatin1(name) +
                         QLatin1Char('-') + percent + QStringLiteral(".png");
    ASSERT_TRUE(w.grab().save(file)) << file.toStdString();
    if (qEnvironmentVariableIsSet("KODRA_SCREENSHOT_HOLD")) QTest::qWait(4000);
  }
}

}  // namespace
}  // namespace kodra
