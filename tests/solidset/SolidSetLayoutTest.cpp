/*
 * Checks the grid arithmetic and the text map drawn from it. A record carries its point counts as
 * text; ReadSolidSetGrid turns them into columns, rows and a cell width, and PointAt maps a cell
 * to its point number. DrawSolidSetLayout appends the map to a ReportText and adds one colour mark
 * for each cell it draws. The tests compare whole lines, or cut cells out of the text at the
 * marks' Start, so a wrong offset shows up as a wrong cell.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "analysis/common/CheckedMath.h"
#include "analysis/solidset/SolidSetGrid.h"
#include "analysis/solidset/SolidSetLayout.h"
#include "base/RunError.h"
#include "samples/SampleRecords.h"
#include "text/TextHelpers.h"

namespace kodra {
namespace {

using samples::CheckedRecord;

// Splits at each CR LF and also keeps what follows the last one. Text that ends in a line break
// therefore gives a final empty string, and empty text gives one empty string. When drawing throws
// in the middle of a row, back() is that unfinished row.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2) {
    lines.push_back(text.substr(from, at - from));
  }
  lines.push_back(text.substr(from));
  return lines;
}

// Results with depth p / 100 at point p, average 1.
SolidSetResults Numbered() {
  SolidSetResults results;
  // With two decimals the printed depth names its point: "0.10" can only be point 10. Index 0 is
  // not filled, as points count from 1.
  for (int p = 1; p <= 300; ++p) results.Depths[p] = p / 100.0f;
  results.AverageDepth = 1;
  return results;
}

TEST(SolidSetGrid, CellWidthsForOneToTwelveColumns) {
  // Each width is 70 divided by the column count, rounded to a whole number: 70 / 3 = 23.3 gives
  // 23, 70 / 4 = 17.5 gives 18 and 70 / 12 = 5.8 gives 6. The cells of a row therefore need not
  // add up to exactly 70.
  const int widths[] = {70, 35, 23, 18, 14, 12, 10, 9, 8, 7, 6, 6};
  for (int nx = 1; nx <= 12; ++nx) {
    SolidSetRecord record = CheckedRecord({}, std::to_string(nx).c_str(), "2");
    const SolidSetGrid grid = ReadSolidSetGrid(record);
    EXPECT_EQ(grid.Columns, nx);
    EXPECT_EQ(grid.CellWidth, widths[nx - 1]) << nx << " columns";
  }
}

TEST(SolidSetGrid, CountsRoundHalvesToEven) {
  // Only Columns and Rows are rounded, 4.5 to 4 and 2.5 to 2. The width and the point numbers use
  // the unrounded counts: a rounded 4 would give 17.5 and so a width of 18, and a rounded 2 would
  // make column 2, row 1 point 3.
  SolidSetRecord record = CheckedRecord({}, "4.5", "2.5");
  const SolidSetGrid grid = ReadSolidSetGrid(record);
  EXPECT_EQ(grid.Columns, 4);
  EXPECT_EQ(grid.Rows, 2);
  EXPECT_EQ(grid.CellWidth, 16);  // 70 / 4.5 = 15.6
  // Column 2, row 1: 2.5 + 1 = 3.5, to even 4.
  EXPECT_EQ(grid.PointAt(2, 1), 4);
}

// The point is (column - 1) * NumberY + row, so column 3, row 2 of four rows is 2 * 4 + 2 = 10.
TEST(SolidSetGrid, PointsAreNumberedDownEachColumn) {
  SolidSetRecord record = CheckedRecord({}, "5", "4");
  const SolidSetGrid grid = ReadSolidSetGrid(record);
  EXPECT_EQ(grid.PointAt(1, 1), 1);
  EXPECT_EQ(grid.PointAt(1, 4), 4);
  EXPECT_EQ(grid.PointAt(2, 1), 5);
  EXPECT_EQ(grid.PointAt(3, 2), 10);
  EXPECT_EQ(grid.PointAt(5, 4), 20);
}

TEST(SolidSetGrid, PointOutsideTheListRaises) {
  SolidSetRecord record = CheckedRecord({}, "20", "20");
  const SolidSetGrid grid = ReadSolidSetGrid(record);
  // Column 15, row 20 is 14 * 20 + 20 = 300, the last point; column 16, row 1 would be 301.
  // Reading a 20 by 20 grid succeeds, and the range is checked only when a point is asked for.
  EXPECT_EQ(grid.PointAt(15, 20), 300);
  EXPECT_THROW(grid.PointAt(16, 1), AnalysisFailure);
  record = CheckedRecord({}, "3", "-2");
  // Column 1 multiplies the row count by 0, so even -2 rows give point 1. Column 2 gives -2 + 1 =
  // -1, below the first point.
  EXPECT_EQ(ReadSolidSetGrid(record).PointAt(1, 1), 1);
  EXPECT_THROW(ReadSolidSetGrid(record).PointAt(2, 1), AnalysisFailure);  // point -1
}

TEST(SolidSetGrid, CountsThatAreNotNumbersRaise) {
  // Each pair spoils one count: empty, a word, a number with a trailing letter, a zero that 70
  // cannot be divided by, and 40000, which is above 32767, the largest signed 16-bit number.
  for (auto [x, y] :
       {std::pair{"", "3"}, {"3", ""}, {"three", "3"}, {"3", "3x"}, {"0", "3"}, {"40000", "3"}}) {
    SolidSetRecord record = CheckedRecord({}, x, y);
    EXPECT_THROW(ReadSolidSetGrid(record), AnalysisFailure) << '"' << x << "\" \"" << y << '"';
  }
}

// The row labels and the column numbers as Justify centres a number's
// text: the odd blank on the left, cut to the column when longer.
TEST(SolidSetGrid, NumbersAreCentredAsJustifyCentresThem) {
  // Goes one by one up to 1000 and then in steps of 997, which covers negative numbers and lengths
  // from one to seven characters without trying every large value.
  for (int row = -100000; row <= 1000000; row += row < 1000 ? 1 : 997) {
    char label[GridLabelWidth];
    // The whole array is compared, so it starts as blanks: a character the call leaves alone then
    // counts as padding and not as an indeterminate value.
    std::memset(label, ' ', sizeof label);
    PutGridRowLabel(label, row);
    ASSERT_EQ(std::string(label, sizeof label),
              Justify(std::to_string(row), GridLabelWidth - 1, Align::Centre) + "|")
        << row;
  }
  // The grid is filled by hand to pair widths and counts that 70 / n would not give. With 1200
  // columns the numbers have one to four digits, so widths 1 to 3 also test the cutting. Width 0
  // leaves just the margin and the line break.
  for (std::int16_t width = 0; width <= 12; ++width) {
    SolidSetGrid grid;
    grid.Columns = 1200;
    grid.CellWidth = width;
    std::string text;
    AppendGridColumnNumbersLine(text, grid);
    std::string expected = GridMargin;
    for (int j = 1; j <= grid.Columns && width > 0; ++j) {
      expected += Justify(std::to_string(j), width, Align::Centre);
    }
    ASSERT_EQ(text, expected + "\r\n") << width;
  }
}

// A NumberY that is not whole numbers each cell's point as PointAt does
// (halves to even), where a whole one steps along the row.
TEST(DrawSolidSetLayout, PointsOfAFractionalNumberY) {
  SolidSetRecord record = CheckedRecord({}, "3", "2.5");  // 3 columns of 23, 2 rows
  ReportText report;
  DrawSolidSetLayout(record, Numbered(), report);
  ASSERT_EQ(report.Marks.size(), 6u);
  // Row 1: points 1, 2.5 + 1 = 3.5 to 4, 5 + 1 = 6; row 2: 2, 4.5 to 4, 7.
  const char* const shown[] = {"0.01", "0.04", "0.06", "0.02", "0.04", "0.07"};
  // Marks come row by row, left to right. Point 4 appears in both rows, since 3.5 and 4.5 both
  // round to 4. A cell of 23 has 19 blanks around four characters, 10 of them on the left.
  for (int k = 0; k < 6; ++k) {
    const ColourMark& m = report.Marks[static_cast<std::size_t>(k)];
    EXPECT_EQ(report.Text.substr(static_cast<std::size_t>(m.Start), 23),
              std::string(10, ' ') + shown[k] + std::string(9, ' '))
        << k;
  }
}

TEST(DrawSolidSetLayout, FiveByFourSquare) {
  SolidSetRecord record = CheckedRecord({}, "5", "4");
  ReportText report;
  // Text already in the report moves everything after it, so this line proves that mark positions
  // count from the start of the whole text, not from the start of the map.
  report.Add("before\r\n");
  DrawSolidSetLayout(record, Numbered(), report);
  const std::vector<std::string> lines = Lines(report.Text);

  const std::string margin = "        |";
  const std::string blanks64(64, ' ');
  const std::string bar70(70, '_');
  // One "|" centred in 14: 7 blanks before it, 6 after.
  const std::string column = "       |      ";
  const std::string rule = margin + column + column + column + column + column;
  // When the blanks are odd in number the extra one goes left: "1" leaves 13, split 7 and 6, while
  // "0.10" leaves 10, split 5 and 5.
  auto numberCell = [](const std::string& n) {
    const std::size_t d = 14 - n.size();
    return std::string((d + 1) / 2, ' ') + n + std::string(d / 2, ' ');
  };
  std::vector<std::string> expected = {
      "before",
      "Uniformity Analysis - Representative Layout",
      "",
      "",
      "",
      margin + std::string(32, ' ') + "X Axis" + std::string(32, ' '),
      margin + numberCell("1") + numberCell("2") + numberCell("3") + numberCell("4") +
          numberCell("5"),
      " Y Axis |" + bar70,
      margin + "  +" + blanks64 + "+",
      rule,
      rule,
  };
  for (int r = 1; r <= 4; ++r) {
    std::string row = "    " + std::to_string(r) + "   |";  // odd fill on the left
    for (int c = 1; c <= 5; ++c) {
      char depth[8];
      std::snprintf(depth, sizeof depth, "0.%02d", 4 * (c - 1) + r);
      row += numberCell(depth);
    }
    expected.push_back(row);
    expected.push_back(rule);
    expected.push_back(rule);
  }
  for (const std::string& line :
       {margin + "  +" + blanks64 + "+", "        |" + bar70, std::string(), std::string(),
        std::string("+ denotes relative sprinkler head location"), std::string(),
        std::string(80, '='), std::string()}) {
    expected.push_back(line);
  }
  EXPECT_EQ(lines, expected);

  // Row 2, column 3 is point 10.
  EXPECT_EQ(lines[14].substr(9 + 2 * 14, 14), numberCell("0.10"));
  // Heads at columns 12 and 77 of the line.
  EXPECT_EQ(lines[8].find('+'), 11u);
  // Positions here count from 0: the 9 characters of margin and 2 blanks put the first head at 11,
  // and 64 blanks separate it from the second at 76.
  EXPECT_EQ(lines[8].rfind('+'), 76u);

  ASSERT_EQ(report.Marks.size(), 20u);
  for (const ColourMark& mark : report.Marks) {
    // A mark spans the whole cell with its blanks, not just the digits.
    EXPECT_EQ(mark.Length, 14);
    EXPECT_EQ(mark.Code, ColourCode::Red);  // all far below the average of 1
  }
  // Slots in writing order: slot 7 is row 2, column 2 (point 6).
  EXPECT_EQ(report.Text.substr(report.Marks[6].Start, 14), numberCell("0.06"));
  EXPECT_EQ(report.Text.substr(report.Marks[0].Start - 9, 9), "    1   |");
}

TEST(DrawSolidSetLayout, LowerHeadsFollowTheSpacingPattern) {
  struct Case {
    char pattern;
    std::vector<std::size_t> heads;  // columns of "+", counted from 1
  };
  // Heads are expected for a capital 'S' or 'T' only; a lower-case 's', a zero byte or another
  // letter gives none.
  const std::vector<Case> cases = {{'S', {12, 77}}, {'T', {45}}, {'\0', {}}, {'s', {}}, {'X', {}}};
  for (const Case& c : cases) {
    SolidSetRecord record = CheckedRecord({}, "2", "1");
    record.SpacingPattern = c.pattern;
    ReportText report;
    DrawSolidSetLayout(record, Numbered(), report);
    const std::vector<std::string> lines = Lines(report.Text);
    // Heading, three empty lines, four axis lines, two rules, one row, two rules.
    const std::string& lower = lines[13];
    std::vector<std::size_t> heads;
    // Without heads the line is left out, not written blank, so index 13 then holds the closing
    // bar. The test for '_' tells the two apart.
    if (lower.rfind("        |", 0) == 0 && lower.find('_') == std::string::npos) {
      for (std::size_t i = 0; i < lower.size(); ++i) {
        if (lower[i] == '+') heads.push_back(i + 1);
      }
    }
    EXPECT_EQ(heads, c.heads) << "pattern " << int(c.pattern) << ": " << lower;
    EXPECT_EQ(lines[c.heads.empty() ? 13 : 14], "        |" + std::string(70, '_'));
  }
}

TEST(DrawSolidSetLayout, FourColumnsMakeRowsOf72) {
  SolidSetRecord record = CheckedRecord({}, "4", "2");
  ReportText report;
  DrawSolidSetLayout(record, Numbered(), report);
  const std::vector<std::string> lines = Lines(report.Text);
  // Four cells of 18 make 72, two more than the bar of 70 underscores; the rules widen with the
  // rows so that they stay aligned.
  EXPECT_EQ(lines[10].size(), 9u + 72u);  // row 1
  EXPECT_EQ(lines[10].substr(9, 18), "       0.01       ");
  EXPECT_EQ(lines[8].size(), 9u + 72u);  // grid rule
}

TEST(DrawSolidSetLayout, ColourAgainstTheAverage) {
  struct Case {
    float depth;
    const char* shown;
    ColourCode code;
  };
  // The average is 1, so the depth is also the ratio to it. The colour follows the figure as
  // rounded for display: red below 0.80, blue above 1.20, green from one to the other with both
  // ends included.
  const std::vector<Case> cases = {
      {0.795f, "0.80", ColourCode::Green},  // shown as 0.80, not below 0.8
      {0.794f, "0.79", ColourCode::Red},   {0.8f, "0.80", ColourCode::Green},
      {1.2f, "1.20", ColourCode::Green},   {1.204f, "1.20", ColourCode::Green},
      {1.205f, "1.21", ColourCode::Blue},  {1.0f, "1.00", ColourCode::Green},
      {0.0f, "0.00", ColourCode::Red},
  };
  for (const Case& c : cases) {
    SolidSetRecord record = CheckedRecord({}, "1", "1");
    SolidSetResults results;
    results.Depths[1] = c.depth;
    results.AverageDepth = 1.0f;
    ReportText report;
    DrawSolidSetLayout(record, results, report);
    ASSERT_EQ(report.Marks.size(), 1u);
    const std::string cell = report.Text.substr(report.Marks[0].Start, report.Marks[0].Length);
    EXPECT_EQ(cell, std::string(33, ' ') + c.shown + std::string(33, ' ')) << c.depth;
    EXPECT_EQ(report.Marks[0].Code, c.code) << c.depth;
  }
}

TEST(DrawSolidSetLayout, TooManyPointsStopsWithTheTextSoFar) {
  SolidSetRecord record = CheckedRecord({}, "4", "100");  // point 301 in row 1, column 4
  ReportText report;
  EXPECT_THROW(DrawSolidSetLayout(record, Numbered(), report), AnalysisFailure);
  const std::string blanks(7, ' ');
  EXPECT_EQ(Lines(report.Text).back(), "    1   |" + blanks + "0.01" + blanks + blanks + "1.01" +
                                           blanks + blanks + "2.01" + blanks);
  // The three cells drawn before the failure keep their marks. Each is 18 wide and the text ends
  // with the third, so they start 54, 36 and 18 characters before the end. Their points are 1, 101
  // and 201.
  EXPECT_EQ(report.Marks, (std::vector<ColourMark>{
                              {ColourCode::Red, static_cast<int>(report.Text.size()) - 54, 18},
                              {ColourCode::Green, static_cast<int>(report.Text.size()) - 36, 18},
                              {ColourCode::Blue, static_cast<int>(report.Text.size()) - 18, 18}}));
}

TEST(DrawSolidSetLayout, DepthThatCannotBeShownStopsBeforeItsCell) {
  // A depth that is not a number, and one whose two-decimal figure is
  // beyond the floats, in column 2 of row 1 (point 3).
  for (const float depth :
       {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::max()}) {
    SolidSetRecord record = CheckedRecord({}, "2", "2");
    SolidSetResults results = Numbered();
    results.Depths[3] = depth;
    ReportText report;
    EXPECT_THROW(DrawSolidSetLayout(record, results, report), AnalysisFailure) << depth;
    const std::string blanks(16, ' ');
    // Point 3 is column 2, row 1. The failure comes before any blank of its cell is added, so the
    // row ends after the first cell: 35 wide, 16 blanks, four characters, 15 blanks.
    EXPECT_EQ(Lines(report.Text).back(), "    1   |" + blanks + "0.01" + std::string(15, ' '))
        << depth;
    EXPECT_EQ(report.Marks.size(), 1u) << depth;
  }
}

TEST(DrawSolidSetLayout, CountThatIsNotANumberWritesNothing) {
  SolidSetRecord record = CheckedRecord({}, "4", "");
  ReportText report;
  EXPECT_THROW(DrawSolidSetLayout(record, Numbered(), report), AnalysisFailure);
  // Only the second count is bad, yet not even the heading is written: both counts are read before
  // the first text is added.
  EXPECT_TRUE(report.Text.empty());
}

TEST(DrawSolidSetLayout, NegativeCountDrawsNoCells) {
  SolidSetRecord record = CheckedRecord({}, "-3", "2");
  ReportText report;
  DrawSolidSetLayout(record, Numbered(), report);
  // A negative column count converts without error; the rows just get no cells, and the legend
  // still follows.
  EXPECT_TRUE(report.Marks.empty());
  EXPECT_NE(report.Text.find("+ denotes relative sprinkler head location"), std::string::npos);
}

TEST(DrawSolidSetLayout, MarksPastThe16BitLimitStayExact) {
  // One column of 300 rows: the last cells lie far beyond 32767 characters.
  SolidSetRecord record = CheckedRecord({}, "1", "300");
  ReportText report;
  DrawSolidSetLayout(record, Numbered(), report);
  ASSERT_EQ(report.Marks.size(), 300u);
  // Each row adds its own line and two rules of 9 + 70 + 2 = 81 characters, 243 in all, so 300
  // rows take about 72,900 characters.
  EXPECT_GT(report.Marks.back().Start, 32767);
  EXPECT_EQ(report.Text.substr(report.Marks.back().Start, 70),
            std::string(33, ' ') + "3.00" + std::string(33, ' '));
}

}  // namespace
}  // namespace kodra
