// Printing: pages laid out one inch inside the paper's edge on every side,
// read back from the PDF the printer writes (poppler's pdfinfo, pdftotext
// and pdftoppm); the print command's copies, cancel, empty text, page range
// and the orientation kept for later prints.

#include <gtest/gtest.h>

#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <optional>

#include "report/PaperSize.h"
#include "report/PdfPages.h"
#include "report/PrintRichText.h"
#include "report/ReportColouring.h"
#include "report/ReportFont.h"
#include "report/ReportSource.h"
#include "report/ReportTestSupport.h"

namespace kodra {
namespace {

using testing::FakeDialogs;
using testing::Messages;
using testing::PageBounds;
using testing::PdfPageCount;
using testing::PdfTool;
using testing::PdfWordBounds;
using testing::TempDir;

// `lines` numbered lines, then one long paragraph that the page wraps.
std::unique_ptr<QTextDocument> LongText(int lines) {
  auto document = std::make_unique<QTextDocument>();
  document->setDefaultFont(ReportFont());
  QString text;
  for (int i = 1; i <= lines; ++i) text += QStringLiteral("Line %1 of the report\r\n").arg(i);
  for (int i = 0; i < 120; ++i) text += QStringLiteral("wrap ");
  text += QStringLiteral("\r\n");
  document->setPlainText(text);
  return document;
}

// A print dialog answered with Print, the printer pointed at `pdf`.
std::function<bool(QPrinter&)> PrintTo(const QString& pdf, QPageSize::PageSizeId paper,
                                       QPageLayout::Orientation orientation, int copies = 1) {
  return [=](QPrinter& printer) {
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(paper));
    printer.setPageOrientation(orientation);
    printer.setCopyCount(copies);
    printer.setPrintRange(QPrinter::AllPages);
    return true;
  };
}

TEST(PaperSize, TheDefaultPrintersElseTheLocalesPaper) {
  struct Case {
    const char* Name;
    std::optional<QPageSize> Printer;
    QSize Locale;  // LC_PAPER, millimetres
    QLocale::Territory Territory;
    QPageSize::PageSizeId Paper;
  } cases[] = {
      {"the default printer's",
       QPageSize(QPageSize::Legal),
       {210, 297},
       QLocale::Germany,
       QPageSize::Legal},
      {"en_US", std::nullopt, {216, 279}, QLocale::UnitedStates, QPageSize::Letter},
      {"de_DE", std::nullopt, {210, 297}, QLocale::Germany, QPageSize::A4},
      {"C locale in the United States",
       std::nullopt,
       {210, 297},
       QLocale::UnitedStates,
       QPageSize::A4},
      {"no LC_PAPER, United States", std::nullopt, {}, QLocale::UnitedStates, QPageSize::Letter},
      {"no LC_PAPER, Canada", std::nullopt, {}, QLocale::Canada, QPageSize::Letter},
      {"no LC_PAPER, France", std::nullopt, {}, QLocale::France, QPageSize::A4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PaperFor(c.Printer, c.Locale, c.Territory).id(), c.Paper) << c.Name;
  }
}

TEST(PaperSize, PdfFilesAreOnTheSystemsPaper) {
  // No printer here: the locale's paper (A4 in the C locale). First in this
  // file, before a print dialog (answered by the tests) chose a paper.
  EXPECT_EQ(ProgramPrinter().pageLayout().pageSize().id(), SystemPaper().id());
  TempDir dir("paper");
  const QString pdf = QString::fromStdString(dir.File("paper.pdf"));
  Messages shown;
  ASSERT_TRUE(SaveDocumentPdf(pdf, *LongText(3), shown.Fn()));
  const QSizeF points = SystemPaper().size(QPageSize::Point);
  EXPECT_TRUE(PdfTool("pdfinfo", {pdf})
                  .contains(QStringLiteral("%1 x %2 pts")
                                .arg(qRound(points.width()))
                                .arg(qRound(points.height()))));
}

TEST(PrintRichText, PagesLieOneInchInsideThePaperOnEverySide) {
  struct Case {
    QPageSize::PageSizeId Paper;
    QPageLayout::Orientation Orientation;
    double Width, Height;
  };
  const Case cases[] = {
      {QPageSize::Letter, QPageLayout::Portrait, 612, 792},
      {QPageSize::Letter, QPageLayout::Landscape, 792, 612},
      {QPageSize::A4, QPageLayout::Portrait, 595, 842},
  };
  TempDir dir("print-margins");
  for (const Case& c : cases) {
    const QString pdf = QString::fromStdString(dir.File("pages.pdf"));
    FakeDialogs dialogs;
    Messages shown;
    dialogs.Print.push_back(PrintTo(pdf, c.Paper, c.Orientation));
    PrintCommand(*LongText(150), dialogs, shown.Fn());
    ASSERT_TRUE(shown.Shown.empty());

    const std::vector<PageBounds> pages = PdfWordBounds(pdf);
    ASSERT_GE(pages.size(), 3u);
    EXPECT_EQ(PdfPageCount(pdf), static_cast<int>(pages.size()));
    for (std::size_t i = 0; i < pages.size(); ++i) {
      const PageBounds& p = pages[i];
      SCOPED_TRACE(::testing::Message() << c.Width << " x " << c.Height << " page " << i + 1);
      EXPECT_NEAR(p.Width, c.Width, 1);
      EXPECT_NEAR(p.Height, c.Height, 1);
      EXPECT_NEAR(p.Left, 72, 2);
      EXPECT_NEAR(p.Top, 72, 2);
      EXPECT_LE(p.Right, p.Width - 72 + 2);
      EXPECT_LE(p.Bottom, p.Height - 72 + 2);
      // A full page is filled down to the bottom margin, less than a line.
      if (i + 1 < pages.size()) {
        EXPECT_GT(p.Bottom, p.Height - 72 - 14);
      }
    }
    // The long paragraph wraps at the right margin.
    EXPECT_GT(pages.back().Right, pages.back().Width - 72 - 30);
  }
}

TEST(PrintRichText, ThreePagesOfLetterHoldOneHundredFiftyLines) {
  // 63 lines of Courier New 9 pt fit a Letter page inside one-inch margins.
  TempDir dir("print-count");
  const QString pdf = QString::fromStdString(dir.File("pages.pdf"));
  FakeDialogs dialogs;
  Messages shown;
  dialogs.Print.push_back(PrintTo(pdf, QPageSize::Letter, QPageLayout::Portrait));
  auto document = std::make_unique<QTextDocument>();
  document->setDefaultFont(ReportFont());
  QString text;
  for (int i = 1; i <= 150; ++i) text += QStringLiteral("Line %1\r\n").arg(i);
  document->setPlainText(text);
  PrintCommand(*document, dialogs, shown.Fn());
  EXPECT_EQ(PdfPageCount(pdf), 3);
  // The report's last line end adds no page: 126 lines fill two exactly.
  text.clear();
  for (int i = 1; i <= 126; ++i) text += QStringLiteral("Line %1\r\n").arg(i);
  document->setPlainText(text);
  dialogs.Print.push_back(PrintTo(pdf, QPageSize::Letter, QPageLayout::Portrait));
  PrintCommand(*document, dialogs, shown.Fn());
  EXPECT_EQ(PdfPageCount(pdf), 2);
}

QString PdfPageText(const QString& pdf, int page) {
  const QString number = QString::number(page);
  return PdfTool("pdftotext", {"-layout", "-f", number, "-l", number, pdf, "-"});
}

TEST(PrintRichText, EveryLineIsOnOnePageOnly) {
  // The PDF's text layer, which search, copy and screen readers read, holds
  // each line once: the line above a page break is not on the next page.
  TempDir dir("print-once");
  const QString pdf = QString::fromStdString(dir.File("once.pdf"));
  const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF());
  // The wrapped paragraph after line 60 runs over the first page break.
  const std::unique_ptr<QTextDocument> document = LongText(60);
  testing::WriteBytes(pdf.toStdString(), DocumentPdf(*document, letter).toStdString());
  const QString text = PdfTool("pdftotext", {pdf, "-"});
  for (int i = 1; i <= 60; ++i) {
    EXPECT_EQ(text.count(QStringLiteral("Line %1 of the report\n").arg(i)), 1) << i;
  }
  EXPECT_EQ(text.count(QStringLiteral("wrap")), 120);
  EXPECT_EQ(PdfPageCount(pdf), 2);
  EXPECT_TRUE(PdfPageText(pdf, 2).contains("wrap"));
}

TEST(PrintRichText, TheLayoutMapIsKeptOnOnePage) {
  // A 6-row map that would start six lines above the end of the first page:
  // it goes whole to the next page, on paper and in PDF alike.
  testing::ReportFixture f;
  f.SolidSet(5, 6);
  const std::string report =
      BuildWindowReport(*f.State, {}, ClockText(testing::FixedNow()))->Report.Text;
  const std::size_t heading = report.find("Uniformity Analysis - Representative Layout");
  ASSERT_NE(heading, std::string::npos);
  const int before = static_cast<int>(std::count(report.begin(), report.begin() + heading, '\n'));
  std::string text;
  const int fillers = (63 - 6 - before % 63) % 63;
  for (int i = 1; i <= fillers; ++i) text += "Filler line " + std::to_string(i) + "\r\n";
  ReportText filled;
  filled.Text = text + report;
  QTextDocument document;
  document.setDefaultFont(ReportFont());
  PutReportText(document, filled);

  TempDir dir("print-map");
  const QString pdf = QString::fromStdString(dir.File("map.pdf"));
  const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF());
  testing::WriteBytes(pdf.toStdString(), DocumentPdf(document, letter).toStdString());
  const QString printed = QString::fromStdString(dir.File("printed.pdf"));
  FakeDialogs dialogs;
  Messages shown;
  dialogs.Print.push_back(PrintTo(printed, QPageSize::Letter, QPageLayout::Portrait));
  PrintCommand(document, dialogs, shown.Fn());
  for (const QString& file : {pdf, printed}) {
    const QString first = PdfPageText(file, 1);
    const QString second = PdfPageText(file, 2);
    EXPECT_TRUE(first.contains(QStringLiteral("Filler line %1\n").arg(fillers)));
    EXPECT_FALSE(first.contains("Representative Layout"));
    EXPECT_TRUE(second.contains("Representative Layout"));
    EXPECT_TRUE(second.contains(QRegularExpression("\\n +6 +\\|")));  // the sixth row
    EXPECT_TRUE(second.contains("+ denotes relative sprinkler head location"));
  }
}

TEST(PrintCommand, WithNoPrinterInstalledItSaysSo) {
  FakeDialogs dialogs;
  dialogs.Printer = false;
  Messages shown;
  int jobs = 0;
  const std::unique_ptr<QTextDocument> document = LongText(3);
  PrintCommand(*document, dialogs, shown.Fn(), [&](const QTextDocument&, QPrinter&) {
    ++jobs;
    return true;
  });
  EXPECT_TRUE(dialogs.PrintTitles.isEmpty());  // no print dialog
  EXPECT_EQ(jobs, 0);
  ASSERT_EQ(shown.Shown.size(), 1u);
  EXPECT_EQ(shown.Shown[0].Title, "Printing Error");
  EXPECT_EQ(shown.Shown[0].Text, NoPrinterText);
  EXPECT_EQ(shown.Shown[0].Buttons, MsgButtons::Ok);
}

TEST(PrintCommand, OneJobPerCopyAndOneCopyOfferedNext) {
  TempDir dir("print-copies");
  const QString pdf = QString::fromStdString(dir.File("copies.pdf"));
  FakeDialogs dialogs;
  Messages shown;
  dialogs.Print.push_back(PrintTo(pdf, QPageSize::Letter, QPageLayout::Portrait, 3));
  std::vector<int> copiesAsked;
  PrintCommand(*LongText(5), dialogs, shown.Fn(), [&](const QTextDocument& d, QPrinter& p) {
    copiesAsked.push_back(p.copyCount());
    return PrintRichText(d, p);
  });
  EXPECT_EQ(copiesAsked, (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(ProgramPrinter().copyCount(), 1);
  EXPECT_EQ(dialogs.PrintTitles, QStringList{QStringLiteral("Print Report")});
}

TEST(PrintCommand, CancelOrEmptyTextPrintsNothing) {
  struct Case {
    const char* Name;
    bool Choose;  // the user chose Print in the dialog
    QString Text;
    std::vector<std::string> Titles;
  };
  const Case cases[] = {
      {"cancelled", false, QStringLiteral("text"), {}},
      {"cancelled, empty", false, QString(), {}},
      {"empty", true, QString(), {"Printing Error"}},
  };
  for (const Case& c : cases) {
    FakeDialogs dialogs;
    Messages shown;
    if (c.Choose) dialogs.Print.push_back([](QPrinter&) { return true; });
    QTextDocument document;
    document.setPlainText(c.Text);
    int jobs = 0;
    PrintCommand(document, dialogs, shown.Fn(), [&](const QTextDocument&, QPrinter&) {
      ++jobs;
      return true;
    });
    EXPECT_EQ(jobs, 0) << c.Name;
    EXPECT_EQ(shown.Titles(), c.Titles) << c.Name;
    if (!c.Titles.empty()) {
      EXPECT_EQ(shown.Shown[0].Text, "There is no text to print.");
      EXPECT_EQ(shown.Shown[0].Icon, MsgIcon::None);
      EXPECT_EQ(shown.Shown[0].Buttons, MsgButtons::Ok);
    }
  }
}

TEST(PrintCommand, TheOrientationChosenStaysForTheNextPrint) {
  TempDir dir("print-orientation");
  const QString pdf = QString::fromStdString(dir.File("o.pdf"));
  FakeDialogs dialogs;
  Messages shown;
  dialogs.Print.push_back(PrintTo(pdf, QPageSize::Letter, QPageLayout::Landscape));
  QPageLayout::Orientation offered = QPageLayout::Portrait;
  dialogs.Print.push_back([&](QPrinter& printer) {
    offered = printer.pageLayout().orientation();
    return false;
  });
  PrintCommand(*LongText(3), dialogs, shown.Fn());
  PrintCommand(*LongText(3), dialogs, shown.Fn());
  EXPECT_EQ(offered, QPageLayout::Landscape);
  ProgramPrinter().setPageOrientation(QPageLayout::Portrait);
}

TEST(PrintCommand, APageRangePrintsThosePages) {
  TempDir dir("print-range");
  const QString pdf = QString::fromStdString(dir.File("range.pdf"));
  FakeDialogs dialogs;
  Messages shown;
  dialogs.Print.push_back([&](QPrinter& printer) {
    PrintTo(pdf, QPageSize::Letter, QPageLayout::Portrait)(printer);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);
    return true;
  });
  PrintCommand(*LongText(250), dialogs, shown.Fn());
  EXPECT_EQ(PdfPageCount(pdf), 2);
  const std::vector<PageBounds> pages = PdfWordBounds(pdf);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_TRUE(PdfTool("pdftotext", {"-f", "1", "-l", "1", pdf, "-"}).contains("Line 64 of"));
  ProgramPrinter().setPrintRange(QPrinter::AllPages);
}

TEST(DocumentPdf, KeepsTheColoursAndTheMargins) {
  ReportText report;
  for (int i = 0; i < 30; ++i) report.Line("##########|");
  report.Marks = {
      {ColourCode::Red, 0, 10}, {ColourCode::Blue, 13, 10}, {ColourCode::Green, 26, 10}};
  QTextDocument document;
  document.setDefaultFont(ReportFont());
  PutReportText(document, report);
  QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF());
  const QByteArray pdf = DocumentPdf(document, letter);
  ASSERT_TRUE(pdf.startsWith("%PDF"));
  TempDir dir("pdf-colours");
  testing::WriteBytes(dir.File("c.pdf"), pdf.toStdString());
  const QString file = QString::fromStdString(dir.File("c.pdf"));
  const std::vector<PageBounds> pages = PdfWordBounds(file);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_NEAR(pages[0].Left, 72, 2);
  EXPECT_NEAR(pages[0].Top, 72, 2);

  PdfTool("pdftoppm",
          {"-png", "-r", "72", "-singlefile", file, QString::fromStdString(dir.File("c"))});
  const QImage page(QString::fromStdString(dir.File("c.png")));
  ASSERT_FALSE(page.isNull());
  int red = 0, blue = 0, green = 0;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      red += c.red() > 200 && c.green() < 90 && c.blue() < 90;
      blue += c.blue() > 200 && c.red() < 90 && c.green() < 90;
      green += c.green() > 200 && c.red() < 90 && c.blue() < 90;
    }
  }
  EXPECT_GT(red, 10);
  EXPECT_GT(blue, 10);
  EXPECT_GT(green, 10);
}

}  // namespace
}  // namespace kodra
