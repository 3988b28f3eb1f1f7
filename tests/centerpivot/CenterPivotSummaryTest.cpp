/*
 * Checks the two texts made from a center pivot record: the full data summary and the short export
 * with one line per gauge. The summary tests build a record, cut the volume table out of the
 * finished text with TableRows and compare each row with cells laid out by Cell, so a shift of a
 * single blank fails. The export tests also pass a message recorder, because the export runs the
 * computation and a failure there shows a box while text still comes back. Making the summary
 * changes the record it reads, and one test pins that down.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "analysis/centerpivot/CenterPivotSummary.h"
#include "samples/SampleRecords.h"
#include "support/TestSupport.h"

namespace kodra {
namespace {

using samples::EmptyPivot;
using samples::MinimalPivot;
using testing::MessageRecorder;
using testing::StoredText;

std::string Blanks(int n) {
  return std::string(n, ' ');
}

// Number, footage and volume cells as the summary centres them in 9 columns.
std::string Cell(const std::string& number, const std::string& footage, const std::string& volume) {
  // An odd blank goes to the left: "01" leaves 7 blanks, 4 before and 3 after. An empty text gives
  // 9 blanks, so a cell with nothing in it keeps its width.
  auto centred = [](const std::string& t) {
    const int d = 9 - static_cast<int>(t.size());
    return Blanks((d + 1) / 2) + t + Blanks(d / 2);
  };
  return centred(number) + centred(footage) + centred(volume);
}

// The volume table: from the line after the column heads to the rule.
std::vector<std::string> TableRows(const std::string& summary) {
  const std::string heads = Cell("Number", "Footage", "Volume") + Blanks(14) +
                            Cell("Number", "Footage", "Volume") + "\r\n";
  std::size_t at = summary.find(heads);
  EXPECT_NE(at, std::string::npos);
  at += heads.size();
  // The search starts after the column heads, so a rule higher up in the summary can't be taken
  // for the end of the table.
  const std::size_t end = summary.find(std::string(70, '='), at);
  std::vector<std::string> rows;
  // Each row is taken without its line break, and the 2 skips that break. With no gauges the rule
  // follows the heads at once, so the loop never runs and the list is empty.
  for (std::size_t next; at < end; at = next + 2) {
    next = summary.find("\r\n", at);
    rows.push_back(summary.substr(at, next - at));
  }
  return rows;
}

// Gauges run down the left half first and then down the right: 5 gauges need 3 rows, so slot i
// stands beside slot i + 3. The last row has no partner and ends after the 14 blank gap, with no
// blank cells behind it.
TEST(CenterPivotDataSummary, FiveGaugesInThreeRows) {
  auto r = MinimalPivot({11, 12, 13, 14, 15});
  const auto rows = TableRows(CenterPivotDataSummary(*r, {"f.cpd"}, {}).Value());
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], Cell("01", "100", "11") + Blanks(14) + Cell("04", "160", "14"));
  EXPECT_EQ(rows[1], Cell("02", "120", "12") + Blanks(14) + Cell("05", "180", "15"));
  EXPECT_EQ(rows[2], Cell("03", "140", "13") + Blanks(14));
}

TEST(CenterPivotDataSummary, OneGauge) {
  auto r = MinimalPivot({7});
  EXPECT_EQ(TableRows(CenterPivotDataSummary(*r, {"f.cpd"}, {}).Value()),
            (std::vector<std::string>{Cell("01", "100", "7") + Blanks(14)}));
  auto none = EmptyPivot();
  EXPECT_TRUE(TableRows(CenterPivotDataSummary(*none, {"f.cpd"}, {}).Value()).empty());
}

TEST(CenterPivotDataSummary, ZerosInsideAndVolumesAfterAPairOfZeros) {
  auto r = MinimalPivot({5, 0, 0, 0, 0, 7});
  r->Gauges[5].Footage = 0;  // a zero footage shows empty too
  // Last = 6, three rows. Slots 2, 3 and 4 are each followed by a zero:
  // empty cells, the left ones kept 27 wide. Slot 5 is followed by a volume.
  EXPECT_EQ(TableRows(CenterPivotDataSummary(*r, {"f.cpd"}, {}).Value()),
            (std::vector<std::string>{
                Cell("01", "100", "5") + Blanks(14),
                Blanks(27) + Blanks(14) + Cell("05", "", ""),
                Blanks(27) + Blanks(14) + Cell("06", "200", "7"),
            }));

  // Slot 3 is zero but slot 4 after it is not, so slot 3 keeps its number and footage and just its
  // volume is empty. A slot vanishes when it and the next one are both zero.
  r = MinimalPivot({5, 6, 0, 8});
  EXPECT_EQ(TableRows(CenterPivotDataSummary(*r, {"f.cpd"}, {}).Value()),
            (std::vector<std::string>{
                Cell("01", "100", "5") + Blanks(14) + Cell("03", "140", ""),
                Cell("02", "120", "6") + Blanks(14) + Cell("04", "160", "8"),
            }));
}

TEST(CenterPivotDataSummary, LastSlotAndLargeValues) {
  auto r = EmptyPivot();
  // One volume in slot 300 stretches the table to 150 rows, with slot 300 beside slot 150 in the
  // last. The volume 1234.5 must show as 1235, which rounding halves to even would turn into 1234.
  r->Gauges[300] = {300, 15000.4f, 1234.5f, 0};
  const auto rows = TableRows(CenterPivotDataSummary(*r, {"f.cpd"}, {}).Value());
  ASSERT_EQ(rows.size(), 150u);
  EXPECT_EQ(rows[149], Blanks(27) + Blanks(14) + Cell("300", "15000", "1235"));
  EXPECT_EQ(rows[0], Blanks(27) + Blanks(14));  // slot 151 and 152 hold zeros
}

TEST(CenterPivotDataSummary, FlagsAndFieldsWrittenBackTrimmed) {
  auto r = EmptyPivot();
  r->HasEndGun = FlagYes;
  // Seven bytes are copied without a closing zero; the rest of the field is still zero from the
  // clearing. The summary has to cope with blanks on both sides and zeros behind them.
  std::memcpy(r->ClientName, "  Ann  ", 7);
  std::memcpy(r->TravelSpeedMinutes, " 3", 2);
  const std::string text = CenterPivotDataSummary(*r, {"C:\\Data\\f.cpd"}, {}).Value();
  EXPECT_NE(text.find("\r\nHas End Gun:             True\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nEnd Gun Shutoff:         False\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nClient Name:       Ann\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n" + Blanks(25) + "3 Minutes,  Seconds\r\n"), std::string::npos);
  // The length is two line breaks (4), the label with its padding (19), the path (13) and one more
  // line break (2).
  EXPECT_EQ(text.substr(0, 4 + 19 + 13 + 2), "\r\n\r\nFile Name:         C:\\Data\\f.cpd\r\n");
  EXPECT_EQ(text.substr(text.size() - 72), "\r\n" + std::string(70, '='));
  // Trimmed text goes back padded with blanks to the full width, 3 + 32 = 35 here. Fields that
  // were all zero bytes come back as all blanks, so a record is no longer byte for byte the same
  // after a summary.
  EXPECT_EQ(StoredText(r->ClientName), "Ann" + Blanks(32));
  EXPECT_EQ(StoredText(r->TravelSpeedSeconds), Blanks(20));
  EXPECT_EQ(StoredText(r->OtherComments), Blanks(2000));
}

TEST(CenterPivotExportSummary, OneLinePerGauge) {
  // Volumes for depths of about 0.5, 0.45 and 0.6 inches in a 10.16 cm gauge.
  auto r = MinimalPivot({102.96f, 92.67f, 123.55f});
  samples::SetVolumes(*r, {102.96f, 92.67f, 123.55f}, 100, 50);
  MessageRecorder boxes;
  EXPECT_EQ(CenterPivotExportSummary(*r, boxes.Fn()).Value(),
            "1,100,0.50\r\n2,150,0.45\r\n3,200,0.60\r\n");
  EXPECT_TRUE(boxes.Shown.empty());

  samples::SetVolumes(*r, {10, 20}, 12.5f, 1320);
  // SetVolumes writes just the slots it is given, so the third volume from above is still there
  // and would be listed as a third gauge.
  r->Gauges[3].Volume = 0;
  EXPECT_EQ(CenterPivotExportSummary(*r, boxes.Fn()).Value(), "1,12.5,0.05\r\n2,1332.5,0.10\r\n");
}

TEST(CenterPivotExportSummary, FailureListsTheGaugesCountedSoFar) {
  auto r = MinimalPivot({10, 20});
  WriteField(r->GaugeDiameter, "");  // no check first: the computation fails
  MessageRecorder boxes;
  // The gauge count is set before the depths fail, so both gauges get a line, with zero footage
  // and depth. The caller learns of the failure from the box, not from the returned text.
  EXPECT_EQ(CenterPivotExportSummary(*r, boxes.Fn()).Value(), "1,0,0.00\r\n2,0,0.00\r\n");
  ASSERT_EQ(boxes.Shown.size(), 1u);
  EXPECT_EQ(boxes.Shown[0].Title, "Error");

  auto empty = EmptyPivot();
  boxes.Shown.clear();
  EXPECT_EQ(CenterPivotExportSummary(*empty, boxes.Fn()).Value(), "");
  EXPECT_EQ(boxes.Shown.size(), 1u);
}

}  // namespace
}  // namespace kodra
