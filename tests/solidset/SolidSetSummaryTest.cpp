/*
 * Checks the two plain-text outputs made from a record: the data summary, which lists the entered
 * fields and draws the volumes as a grid, and the export, which writes one "column,row,depth" line
 * for each position. Both return an Expected, holding either the text or the error. They differ in
 * who reports a grid that cannot be used: the summary shows a message box itself, while the export
 * only returns the failure. A failed computation does not stop the export, which shows a box and
 * writes zero depths.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "analysis/solidset/SolidSetSummary.h"
#include "samples/SampleRecords.h"
#include "support/TestSupport.h"

namespace kodra {
namespace {

using samples::CheckedRecord;
using samples::VolumesRecord;
using testing::MessageRecorder;

// The fixed clock gives the print date line a known value.
const ReportContext Context{"", {"6/14/2024", "2:30 PM"}};

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(SolidSetDataSummary, VolumeCellsAreWholeCubicCentimetres) {
  // Volumes are rounded and filled to at least three digits: 7.6 gives 008, 0.4 gives 000, 99.5
  // gives 100, and 1234 stays whole. They run down the columns, so the first row shows the first
  // and third values.
  SolidSetRecord record = CheckedRecord({7.6f, 1234, 0.4f, 99.5f}, "2", "2");
  const Expected<std::string> text = SolidSetDataSummary(record, Context, nullptr);
  ASSERT_TRUE(text);
  // w = 35: "008" gets 16 blanks before it and 16 after.
  const std::string b16(16, ' ');
  EXPECT_TRUE(Has(*text, "\r\n    1   |" + b16 + "008" + b16 + b16 + "000" + b16 + "\r\n"));
  EXPECT_TRUE(Has(
      *text, "\r\n    2   |" + b16 + "1234" + std::string(15, ' ') + b16 + "100" + b16 + "\r\n"));
  EXPECT_FALSE(Has(*text, "+"));  // no sprinkler heads
}

TEST(SolidSetDataSummary, EveryLabelWithNothingMeasured) {
  SolidSetRecord record = VolumesRecord({});
  WriteField(record.NumberX, "2");
  WriteField(record.NumberY, "1");
  WriteField(record.ClientName, "Ann");
  MessageRecorder messages;
  const Expected<std::string> text =
      SolidSetDataSummary(record, {"C:\\Data\\t.ssd", Context.Clock}, messages.Fn());
  ASSERT_TRUE(text);
  // No volume was entered, yet no box appears: the summary does not complain about missing data,
  // and each empty position prints as 000.
  EXPECT_TRUE(messages.Shown.empty());
  for (const char* line :
       {"\r\nFile Name:               C:\\Data\\t.ssd\r\n",
        "\r\nPrint Date:              6/14/2024  (2:30 PM)\r\n",
        "\r\nClient Name:             Ann\r\n", "\r\nClient Field Name:       \r\n",
        "\r\nSoil Type:               Choose Soil Type\r\n",
        "\r\nSprinkler Manufacturer:  Sprinkler Manufacturer\r\n",
        "\r\nObserved Leaks:          False\r\n", "\r\nMeasured Pressure:       \r\n",
        "\r\nSprinkler Comments:\r\n\r\n", "\r\nNumber X Axis Points:    2\r\n",
        "\r\nNumber Y Axis Points:    1\r\n", "\r\nVolume Collection Data\r\n\r\n\r\n\r\n"}) {
    EXPECT_TRUE(Has(*text, line)) << line;
  }
  const std::string b16(16, ' ');
  EXPECT_TRUE(Has(*text, "\r\n    1   |" + b16 + "000" + b16 + b16 + "000" + b16 + "\r\n"));
}

TEST(SolidSetDataSummary, CommentFieldsExactlyAsStored) {
  SolidSetRecord record = CheckedRecord({}, "1", "1");
  std::memset(record.FieldComments, ' ', sizeof record.FieldComments);
  std::memcpy(record.FieldComments, " Wet corner", 11);
  const Expected<std::string> text = SolidSetDataSummary(record, Context, nullptr);
  ASSERT_TRUE(text);
  // The field holds 500 bytes, and the 11 characters set here keep their leading blank and all 489
  // blanks after them.
  EXPECT_TRUE(Has(*text, "\r\nField Comments\r\n Wet corner" + std::string(489, ' ') + "\r\n"));
  // A new record's comments hold zero bytes: nothing of them is written.
  EXPECT_TRUE(Has(*text, "\r\nComments Recomendations\r\n\r\n" + std::string(80, '=') + "\r\n"));
  // The last 84 characters are a line break, 80 equals signs and another line break.
  EXPECT_EQ(text->substr(text->size() - 84), "\r\n" + std::string(80, '=') + "\r\n");
}

TEST(SolidSetDataSummary, GridThatCannotBeDrawnGivesNoSummary) {
  // The first three pairs have a count that cannot be used. The last converts, but 20 by 20 runs
  // past point 300, and here that loses the whole text instead of leaving a partial one.
  for (auto [x, y] : {std::pair{"", ""}, {"2", "two"}, {"0", "2"}, {"20", "20"}}) {
    SolidSetRecord record = CheckedRecord({100, 100, 100}, x, y);
    MessageRecorder messages;
    const Expected<std::string> text = SolidSetDataSummary(record, Context, messages.Fn());
    ASSERT_FALSE(text.Ok()) << x << " " << y;
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Title, "Error");
    EXPECT_EQ(messages.Shown[0].Icon, MsgIcon::Critical);
    // The box and the returned error must agree, so a caller that showed the error again would
    // repeat the message.
    EXPECT_EQ(messages.Shown[0].Text, ErrorMessageText(text.Error()));
  }
}

TEST(SolidSetExportSummary, PositionsDownEachColumn) {
  // 78.54 is the area of a circle of diameter 10, so that volume stands 1 cm deep, or 0.39 inches;
  // double the volume gives 0.79 and half gives 0.20. The second value is exported as 1,2, since
  // rows run within a column.
  SolidSetRecord record = CheckedRecord({78.54f, 157.08f, 0, 39.27f}, "2", "2");
  EXPECT_EQ(SolidSetExportSummary(record, nullptr).Value(),
            "1,1,0.39\r\n1,2,0.79\r\n2,1,0.00\r\n2,2,0.20\r\n");
}

TEST(SolidSetExportSummary, PositionsPastTheMeasuredPointsCarryZero) {
  // Three volumes fill column 1 only; points 4 to 6 lie within the grid and are exported as 0.00,
  // not left out.
  SolidSetRecord record = CheckedRecord({78.54f, 78.54f, 78.54f}, "2", "3");
  EXPECT_EQ(SolidSetExportSummary(record, nullptr).Value(),
            "1,1,0.39\r\n1,2,0.39\r\n1,3,0.39\r\n2,1,0.00\r\n2,2,0.00\r\n2,3,0.00\r\n");
}

TEST(SolidSetExportSummary, FailedComputationStillExports) {
  SolidSetRecord record = CheckedRecord({100, 100}, "1", "2");
  // Without a gauge diameter no depth can be worked out, so the positions are still listed, with
  // zeros, and the result counts as a success.
  WriteField(record.GaugeDiameter, "");
  MessageRecorder messages;
  EXPECT_EQ(SolidSetExportSummary(record, messages.Fn()).Value(), "1,1,0.00\r\n1,2,0.00\r\n");
  ASSERT_EQ(messages.Shown.size(), 1u);
  EXPECT_EQ(messages.Shown[0].Title, "Error");
}

TEST(SolidSetExportSummary, CountsThatDoNotConvertAreAFailureForTheCaller) {
  for (auto [x, y] : {std::pair{"", "2"}, {"2", "x"}, {"20", "20"}, {"40000", "1"}}) {
    SolidSetRecord record = CheckedRecord({100, 100, 100}, x, y);
    MessageRecorder messages;
    EXPECT_FALSE(SolidSetExportSummary(record, messages.Fn()).Ok()) << x << y;
    EXPECT_TRUE(messages.Shown.empty()) << x << y;  // no box of its own: the caller reports it
  }
  SolidSetRecord record = CheckedRecord({100, 100, 100}, "-2", "3");
  // A negative count converts and simply gives no positions, so the result is a success with empty
  // text, not a failure.
  EXPECT_EQ(SolidSetExportSummary(record, nullptr).Value(), "");
}

}  // namespace
}  // namespace kodra
