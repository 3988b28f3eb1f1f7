// The Charts window: the open test's charts, drawn again when the test
// changes, the report's message instead of them for a test that cannot be
// computed, and its commands through the dialog seam.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QImage>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QTableWidget>
#include <QTest>

#include "charts/ChartView.h"
#include "qtsupport/DocumentSignals.h"
#include "qtsupport/StatusPanels.h"
#include "report/AdditionalFiguresOption.h"
#include "report/FiguresTable.h"
#include "report/ReportTestSupport.h"
#include "report/frmCharts.h"
#include "report/frmReport.h"
#include "samples/SampleRecords.h"

namespace kodra {
namespace {

using testing::ReportFixture;

// The window looks at the test again as it does when it or another window
// is activated.
void Activate(frmCharts& w) {
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&w, &activate);
}

TEST(ChartsWindow, FollowsTheTestAsItIsEditedAndOpened) {
  ReportFixture f;
  f.CenterPivot(40);
  frmCharts w(f.Context());
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Charts"));
  ASSERT_TRUE(w.View().Charts());
  ASSERT_TRUE(w.View().Charts()->Depths);
  EXPECT_EQ(w.View().Charts()->Depths->Bars.size(), 40u);
  EXPECT_TRUE(w.Message().isEmpty());
  EXPECT_EQ(w.Status().Text(), QStringLiteral("Current File: north field.cpd"));
  // The boxes of the report's check are kept, never shown.
  EXPECT_TRUE(f.Shown.Shown.empty());

  // An edit committed into the working record: gauge 5 now caught next
  // to nothing, and its bar turns to the colour below the band.
  ASSERT_NE(w.View().Charts()->Depths->Bars[4].Band, ColourCode::Red);
  f.State->Document.Fields().CenterPivotData.Gauges[5].Volume = 1;
  Activate(w);
  EXPECT_EQ(w.View().Charts()->Depths->Bars[4].Band, ColourCode::Red);
  // The figures beside the charts follow it: gauge 5 is below the band.
  EXPECT_FALSE(w.Figures().isHidden());
  EXPECT_TRUE(w.Figures().Observations().contains(QStringLiteral("gauge 5 ")))
      << w.Figures().Observations().toStdString();

  // Another file opened, of the other type: its map.
  f.SolidSet(12, 25);
  Activate(w);
  ASSERT_TRUE(w.View().Charts());
  ASSERT_TRUE(w.View().Charts()->Map);
  EXPECT_EQ(w.View().Charts()->Map->Cells.size(), 300u);
  EXPECT_EQ(w.Status().Text(), QStringLiteral("Current File: orchard.ssd"));
  const QTableWidget& table = w.Figures().Table();
  const auto valueOf = [&table](const QString& figure) {
    for (int row = 0; row < table.rowCount(); ++row) {
      if (table.item(row, 0)->text() == figure) return table.item(row, 1)->text();
    }
    return QString();
  };
  EXPECT_TRUE(valueOf(QStringLiteral("1% of the points")).contains(QStringLiteral("(column")));
  EXPECT_EQ(valueOf(QStringLiteral("Moving Average (3 gauges) CU")), QStringLiteral("\u2014"));
}

TEST(ChartsWindow, FiguresBesideTheChartsOrUnderThemWhenNarrow) {
  ReportFixture f;
  f.SolidSet(12, 25);
  frmCharts w(f.Context());
  w.resize(1200, 800);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  const QWidget* charts = w.findChild<QWidget*>(QStringLiteral("chartScroll"));
  ASSERT_TRUE(charts);
  EXPECT_GE(w.Figures().x(), charts->geometry().right());
  w.resize(700, 800);
  QApplication::processEvents();
  EXPECT_GE(w.Figures().y(), charts->geometry().bottom());
  EXPECT_LT(w.Figures().x(), charts->geometry().center().x());
}

TEST(ChartsWindow, RedrawnByTheDocumentsSignals) {
  ReportFixture f;
  f.CenterPivot(40);
  DocumentSignals relay(f.State->Document);
  WindowContext context = f.Context();
  context.Signals = &relay;
  frmCharts w(context);
  ASSERT_TRUE(w.View().Charts() && w.View().Charts()->Depths);
  // Another test put in place as Open leaves it: drawn at once, no window
  // activated.
  SolidSetRecord grid = bench::BenchSolidSet(6, 5, 9);
  f.State->Document.SetFileType(TestType::SolidSet);
  f.State->Document.Put(grid, "/data/grid.ssd");
  ASSERT_TRUE(w.View().Charts());
  ASSERT_TRUE(w.View().Charts()->Map);
  EXPECT_EQ(w.View().Charts()->Map->Cells.size(), 30u);
  EXPECT_EQ(w.Status().Text(), QStringLiteral("Current File: grid.ssd"));
}

// Its Window menu leads to the other windows as the report window's does,
// without an item for itself.
TEST(ChartsWindow, TheWindowMenuAsksTheOtherWindows) {
  ReportFixture f;
  f.CenterPivot(16);
  frmCharts w(f.Context());
  QStringList items;
  for (const QAction* a : w.findChild<QMenu*>("mnuWindow")->actions()) items << a->text();
  EXPECT_EQ(items, QStringList({"Main Window", "Data Entry", "Instructions"}));
  const std::pair<const char*, const char*> cases[] = {{"mnuMainWindow", "MainWindow"},
                                                       {"mnuDataEntry", "DataEntry"},
                                                       {"mnuInstructions", "Information:Help"}};
  for (const auto& [item, call] : cases) {
    f.Windows.Calls.clear();
    w.findChild<QAction*>(item)->trigger();
    EXPECT_EQ(f.Windows.Calls, QStringList{QString(call)}) << item;
  }
}

TEST(ChartsWindow, ATestThatCannotBeComputedShowsTheReportsMessage) {
  ReportFixture f;
  f.CenterPivot(40);
  frmCharts w(f.Context());
  ASSERT_TRUE(w.View().Charts());

  // The data check stops the report: its error box and its one line.
  f.State->Document.Fields().CenterPivotData = *samples::EmptyPivot();
  Activate(w);
  EXPECT_FALSE(w.View().Charts());
  EXPECT_FALSE(w.View().isVisibleTo(&w));
  EXPECT_FALSE(w.Figures().isVisibleTo(&w));
  EXPECT_EQ(w.Figures().Table().rowCount(), 0);
  EXPECT_TRUE(w.Message().endsWith(QString::fromLatin1(ReportNotCreatedText)))
      << w.Message().toStdString();

  // A computation that fails: the "Error" box's text.
  f.CenterPivot(40);
  WriteField(f.State->Document.Fields().CenterPivotData.GaugeDiameter, "0");
  Activate(w);
  EXPECT_FALSE(w.View().Charts());
  EXPECT_TRUE(w.Message().contains(QStringLiteral("Sorry, an error occurred generating report...")))
      << w.Message().toStdString();

  // No file of the type open.
  f.State->Document.Fields().CenterPivotFileName.clear();
  Activate(w);
  EXPECT_TRUE(w.Message().startsWith(QStringLiteral("No center pivot file loaded.")));
  EXPECT_TRUE(f.Shown.Shown.empty());
}

TEST(ChartsWindow, CopySaveAndPrintThroughTheDialogSeam) {
  ReportFixture f;
  f.SolidSet();
  testing::TempDir dir("charts-window");
  frmCharts w(f.Context());
  w.resize(1000, 800);

  w.CopyCharts();
  const QImage copied = QApplication::clipboard()->image();
  EXPECT_FALSE(copied.isNull());
  EXPECT_GE(copied.width(), 900);

  f.Dialogs.Files = {QString::fromStdString(dir.File("grid")),
                     QString::fromStdString(dir.File("grid.svg"))};
  w.SaveAsPng();
  w.SaveAsSvg();
  ASSERT_EQ(f.Dialogs.FileRequests.size(), 2u);
  EXPECT_EQ(f.Dialogs.FileRequests[0].Title, QStringLiteral("Save Charts as PNG"));
  EXPECT_EQ(f.Dialogs.FileRequests[0].DefaultSuffix, QStringLiteral("png"));
  EXPECT_TRUE(f.Dialogs.FileRequests[0].ConfirmOverwrite);
  EXPECT_FALSE(QImage(QString::fromStdString(dir.File("grid.png"))).isNull());
  EXPECT_EQ(testing::ReadBytes(dir.File("grid.svg")).rfind("<?xml", 0), 0u);

  // Printed to a PDF file: one page with one-inch margins.
  const std::string pdf = dir.File("printed.pdf");
  f.Dialogs.Print.push_back([&pdf](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    return true;
  });
  w.Print();
  EXPECT_EQ(f.Dialogs.PrintTitles, QStringList{QStringLiteral("Print Charts")});
  EXPECT_EQ(testing::ReadBytes(pdf).rfind("%PDF", 0), 0u);
  // Cancelled: nothing happens. No save or print failed.
  w.Print();
  EXPECT_EQ(f.Dialogs.PrintTitles.size(), 2);
  for (const auto& m : f.Shown.Shown) EXPECT_NE(m.Title, "File Save Error");
}

TEST(ReportWindowPdf, AddChartsToPdfAppendsAPageOfCharts) {
  ReportFixture f;
  f.CenterPivot(40);
  testing::TempDir dir("report-pdf-charts");
  frmReport w(f.Context());
  // On by default, remembered in the settings store.
  EXPECT_TRUE(w.ChartsInPdf());
  f.Dialogs.Files = {QString::fromStdString(dir.File("with.pdf")),
                     QString::fromStdString(dir.File("without.pdf"))};
  w.SaveAsPdf();
  w.SetChartsInPdf(false);
  EXPECT_FALSE(ReadAddChartsToPdf(ProgramSettings()));
  w.SaveAsPdf();
  const auto pages = [](const std::string& path) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {QString::fromStdString(path)});
    EXPECT_TRUE(p.waitForFinished(60000));
    const QString info = QString::fromUtf8(p.readAllStandardOutput());
    return info.mid(info.indexOf(QStringLiteral("Pages:")) + 6)
        .section('\n', 0, 0)
        .trimmed()
        .toInt();
  };
  const int report = pages(dir.File("without.pdf"));
  ASSERT_GE(report, 1);
  EXPECT_EQ(pages(dir.File("with.pdf")), report + 1);
}

// Pictures of the window for a person to look at: taken only when
// KODRA_SCREENSHOT_DIR names a folder (run under Xvfb with
// QT_QPA_PLATFORM=xcb, at any QT_SCALE_FACTOR).
TEST(ChartsWindow, Screenshots) {
  const QString dir = qEnvironmentVariable("KODRA_SCREENSHOT_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "KODRA_SCREENSHOT_DIR is not set";
  QString scale = qEnvironmentVariable("QT_SCALE_FACTOR");
  if (scale.isEmpty()) scale = QStringLiteral("1");
  const auto shoot = [&](ReportFixture& f, const char* name) {
    frmCharts w(f.Context());
    w.resize(1000, 820);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::qWait(200);
    const QString file = dir + "/" + name + "-x" + scale + ".png";
    ASSERT_TRUE(w.grab().save(file)) << file.toStdString();
  };
  ReportFixture pivot;
  pivot.CenterPivot(300);
  shoot(pivot, "charts-center-pivot");
  ReportFixture grid;
  grid.SolidSet(12, 25);
  shoot(grid, "charts-solid-set");
}

}  // namespace
}  // namespace kodra
