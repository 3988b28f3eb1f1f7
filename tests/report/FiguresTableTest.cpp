// The figures table shows what the report's "Additional Figures" section
// says: every figure the section prints with the same value, "—" for a
// figure of the other test type, the rating with its source, and the
// observations as the section's sentences.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTableWidget>
#include <string>

#include "analysis/figures/AdditionalFiguresText.h"
#include "analysis/figures/ReportFigures.h"
#include "records/FieldText.h"
#include "report/FiguresTable.h"
#include "samples/SampleRecords.h"

namespace kodra {
namespace {

const MessageFn NoBoxes = [](const std::string&, const std::string&, MsgIcon, MsgButtons) {
  return MsgAnswer::Ok;
};
const ReportContext Context{"C:\\Data\\test", {"7/4/2024", "10:30:00 AM"}};

std::optional<AdditionalFigures> PivotFigures(CenterPivotRecord record) {
  return FiguresOfReport(BuildCenterPivotReport(record, samples::SampleUser(), Context, NoBoxes));
}

std::optional<AdditionalFigures> GridFigures(SolidSetRecord record) {
  const SolidSetReport report =
      BuildSolidSetReport(record, samples::SampleUser(), Context, NoBoxes);
  return FiguresOfReport(record, report);
}

QString Text(const QTableWidget& table, int row, int column) {
  const QTableWidgetItem* item = table.item(row, column);
  return item ? item->text() : QString();
}

int RowOf(const QTableWidget& table, const QString& figure) {
  for (int row = 0; row < table.rowCount(); ++row) {
    if (Text(table, row, 0) == figure) return row;
  }
  return -1;
}

// Every figure that applies is on a line of the section that names it and
// gives the same value; the others show "—".
void ExpectSameAsSection(const FiguresTable& shown, const AdditionalFigures& figures) {
  const QString section = QString::fromLatin1(AdditionalFiguresText(figures));
  const QTableWidget& table = shown.Table();
  for (const FigureLine& line : AdditionalFigureLines(figures)) {
    const QString name = QString::fromStdString(line.Label);
    const int row = RowOf(table, line.Style == FigureLineStyle::Formula
                                     ? name + ' ' + QString::fromStdString(line.Code)
                                     : name);
    if (line.Style == FigureLineStyle::Rating && !line.Applies) {
      EXPECT_EQ(row, -1) << line.Label;
      continue;
    }
    ASSERT_GE(row, 0) << line.Label;
    const QString value = Text(table, row, 1);
    if (!line.Applies) {
      EXPECT_EQ(value, QStringLiteral("\u2014")) << line.Label;
      EXPECT_FALSE(table.item(row, 1)->flags() & Qt::ItemIsEnabled) << line.Label;
      continue;
    }
    const QString value0 = value.section(QStringLiteral("  ("), 0, 0);
    bool found = false;
    for (const QString& printed : section.split(QStringLiteral("\r\n"))) {
      found = found || (printed.contains(name) && printed.contains(value0));
    }
    EXPECT_TRUE(found) << line.Label << ": " << value.toStdString();
    EXPECT_EQ(Text(table, row, 2), QString::fromStdString(line.Rating)) << line.Label;
  }
  QStringList sentences;
  for (const std::string& s : ObservationSentences(figures)) sentences << QString::fromStdString(s);
  EXPECT_EQ(shown.Observations(), sentences.join('\n'));
  for (const QString& sentence : sentences) {
    // The section may break a long sentence; its start is on one line.
    EXPECT_TRUE(section.contains(sentence.left(40))) << sentence.toStdString();
  }
}

TEST(FiguresTable, CenterPivotFiguresRatingAndObservations) {
  // A dry stretch and a reading far too high.
  const std::optional<AdditionalFigures> figures = PivotFigures(samples::SampleCenterPivot(
      {100, 104, 96, 60, 55, 58, 102, 98, 400, 95, 101, 99, 103, 97, 100, 96}, 100, 20));
  ASSERT_TRUE(figures);
  FiguresTable shown;
  shown.ShowFigures(figures);
  ExpectSameAsSection(shown, *figures);

  const QTableWidget& table = shown.Table();
  const int rated = RowOf(table, "Christiansen CU");
  ASSERT_GT(rated, 0);
  EXPECT_FALSE(Text(table, rated, 2).isEmpty());
  EXPECT_EQ(Text(table, rated - 1, 0), "CU Rating (bands of Michigan State University Extension)");
  EXPECT_EQ(table.columnSpan(rated - 1, 0), 3);
  EXPECT_EQ(Text(table, RowOf(table, "Area Weighted Average Depth"), 1).right(7), " inches");
  EXPECT_EQ(Text(table, RowOf(table, "Driest can"), 1), QStringLiteral("\u2014"));
  EXPECT_TRUE(shown.Observations().contains("Longest run below the band: gauges 4 to 6"))
      << shown.Observations().toStdString();
  EXPECT_TRUE(shown.Observations().contains("Check the inputs: over three times the average"));
}

TEST(FiguresTable, SolidSetSchedulingWindowsWithTheirPlaces) {
  // 4 x 3 with a dry corner and a reading far too high.
  const std::optional<AdditionalFigures> figures =
      GridFigures(samples::SampleSolidSet({30, 32, 50, 31, 49, 51, 50, 52, 48, 50, 200, 49}, 4, 3));
  ASSERT_TRUE(figures);
  FiguresTable shown;
  shown.ShowFigures(figures);
  ExpectSameAsSection(shown, *figures);

  const QTableWidget& table = shown.Table();
  const int first = RowOf(table, "1% of the points");
  ASSERT_GT(first, 0);
  EXPECT_EQ(Text(table, first - 1, 0), SchedulingHeading);
  EXPECT_TRUE(Text(table, first, 1).contains("  (column")) << Text(table, first, 1).toStdString();
  EXPECT_EQ(RowOf(table, "Christiansen CU"), -1);  // no published bands for a solid set
  EXPECT_EQ(Text(table, RowOf(table, "Moving Average (3 gauges) CU"), 1), QStringLiteral("\u2014"));
  EXPECT_TRUE(shown.Observations().contains("Largest patch below the band: "));

  // Another test replaces every row; none (a test that cannot be computed)
  // leaves the table and the observations empty.
  shown.ShowFigures(GridFigures(samples::SampleSolidSet()));
  ExpectSameAsSection(shown, *GridFigures(samples::SampleSolidSet()));
  shown.ShowFigures(std::nullopt);
  EXPECT_EQ(table.rowCount(), 0);
  EXPECT_TRUE(shown.Observations().isEmpty());
  EXPECT_TRUE(shown.findChild<QLabel*>("lblObservations")->isHidden());
}

}  // namespace
}  // namespace kodra

namespace kodra {
namespace {

// However narrow the window leaves the table, its columns fit its width
// (nothing to scroll sideways) and each row is as high as its wrapped text
// needs, the headings across the whole row included.
TEST(FiguresTable, FitsItsWidthWrappingWhatIsLong) {
  const std::optional<AdditionalFigures> pivot = PivotFigures(samples::SampleCenterPivot(
      {100, 104, 96, 60, 55, 58, 102, 98, 400, 95, 101, 99, 103, 97, 100, 96}, 100, 20));
  const std::optional<AdditionalFigures> grid =
      GridFigures(samples::SampleSolidSet({30, 32, 50, 31, 49, 51, 50, 52, 48, 50, 200, 49}, 4, 3));
  ASSERT_TRUE(pivot && grid);
  for (const auto& [what, figures] : {std::pair{"pivot", pivot}, std::pair{"grid", grid}}) {
    for (const int width : {280, 390, 520, 900}) {
      FiguresTable shown;
      shown.ShowFigures(figures);
      shown.resize(width, 700);
      shown.show();
      QApplication::processEvents();
      const QTableWidget& table = shown.Table();
      const QString at = QStringLiteral("%1 at %2").arg(what).arg(width);
      const QHeaderView& header = *table.horizontalHeader();
      EXPECT_LE(header.length(), table.viewport()->width()) << at.toStdString();
      const int margins = 2 * (table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
      for (int row = 0; row < table.rowCount(); ++row) {
        for (int column = 0; column < 3; ++column) {
          const QTableWidgetItem* item = table.item(row, column);
          if (!item || item->text().isEmpty()) continue;
          int room = 0;
          for (int c = column; c < column + table.columnSpan(row, column); ++c) {
            room += table.columnWidth(c);
          }
          const QRect text = QFontMetrics(item->font())
                                 .boundingRect(QRect(0, 0, room - margins, 1 << 20),
                                               Qt::TextWordWrap, item->text());
          EXPECT_LE(text.width(), room - margins)
              << at.toStdString() << ": " << item->text().toStdString();
          // Wide enough for every text on one line: no row is taller.
          if (width == 900) {
            EXPECT_EQ(table.rowHeight(row), table.rowHeight(0)) << at.toStdString();
          }
          EXPECT_LE(text.height(), table.rowHeight(row))
              << at.toStdString() << ": " << item->text().toStdString();
        }
      }
    }
  }
}

}  // namespace
}  // namespace kodra
