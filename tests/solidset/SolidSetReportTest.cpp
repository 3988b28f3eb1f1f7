#include <gtest/gtest.h>

#include "analysis/solidset/SolidSetReport.h"
#include "solidset/SolidSetTestRecords.h"
#include "support/TestSupport.h"

namespace kodra {
namespace {

using testing::CheckedRecord;
using testing::MessageRecorder;

const ReportClock Clock{"6/14/2024", "2:30 PM"};

SolidSetResults Stale() {
  SolidSetResults stale;
  stale.PointCount = 42;
  stale.AverageDepth = 9;
  return stale;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(BuildSolidSetReport, CheckErrorStopsTheReport) {
  SolidSetRecord record = CheckedRecord({100, 100}, "2", "1");
  SolidSetResults results = Stale();
  UserRecord user{};
  MessageRecorder messages;
  const ReportText report =
      BuildSolidSetReport(record, results, user, Clock, messages.Fn(), "C:\\a.ssd");
  EXPECT_FALSE(report.Built);
  EXPECT_EQ(report.Text, "Errors in data file - report not created.");
  EXPECT_TRUE(report.Marks.empty());
  ASSERT_EQ(messages.Shown.size(), 1u);
  EXPECT_EQ(messages.Shown[0].Title, "Errors in Data");
  EXPECT_EQ(results.PointCount, 42);  // nothing computed
}

TEST(BuildSolidSetReport, CountThatIsNotANumberStopsWithTheErrorBox) {
  SolidSetRecord record = CheckedRecord({100, 100, 0, 0}, "2", "two");
  SolidSetResults results = Stale();
  UserRecord user{};
  MessageRecorder messages;
  const ReportText report = BuildSolidSetReport(record, results, user, Clock, messages.Fn(), "");
  EXPECT_FALSE(report.Built);
  EXPECT_EQ(report.Text, "Errors in data file - report not created.");
  ASSERT_EQ(messages.Shown.size(), 1u);  // no check boxes
  EXPECT_EQ(messages.Shown[0].Title, "Error");
  EXPECT_EQ(messages.Shown[0].Text,
            "Sorry, an error occurred generating report...\rError Number: 13\r"
            "Error Description: Type mismatch\rError Source: KODRA\r");
  EXPECT_EQ(results.PointCount, 42);
}

TEST(BuildSolidSetReport, GridBeyondThreeHundredPointsKeepsTheTextUncoloured) {
  SolidSetRecord record = CheckedRecord({100, 110, 90, 100}, "20", "20");
  SolidSetResults results;
  UserRecord user{};
  MessageRecorder messages;
  const ReportText report = BuildSolidSetReport(record, results, user, Clock, messages.Fn(), "");
  EXPECT_TRUE(report.Built);
  EXPECT_TRUE(report.Marks.empty());
  ASSERT_EQ(messages.Shown.size(), 1u);
  EXPECT_EQ(messages.Shown[0].Title, "Error");
  EXPECT_NE(messages.Shown[0].Text.find("Error Number: 9\r"), std::string::npos);
  // Row 1 stops after column 15, the cell of point 281.
  const std::size_t rowStart = report.Text.rfind("\r\n") + 2;
  const std::string lastRow = report.Text.substr(rowStart);
  EXPECT_EQ(lastRow.substr(0, 9), "    1   |");
  EXPECT_EQ(lastRow.size(), 9u + 15 * 4);  // 15 cells of 4 (70 / 20 = 3.5, to even 4)
  EXPECT_EQ(report.Text.find("Comments:\r\n", rowStart), std::string::npos);
}

TEST(BuildSolidSetReport, FailedComputationStillWritesTheReport) {
  SolidSetRecord record = CheckedRecord({100, 110, 90, 100}, "2", "2");
  WriteField(record.Duration, "0");
  SolidSetResults results;
  UserRecord user{};
  MessageRecorder messages;
  const ReportText report = BuildSolidSetReport(record, results, user, Clock, messages.Fn(), "");
  EXPECT_TRUE(report.Built);
  ASSERT_EQ(messages.Shown.size(), 1u);
  EXPECT_EQ(messages.Shown[0].Title, "Error");
  EXPECT_NE(report.Text.find("\r\nApplication Rate = NOT COMPUTED\r\n"), std::string::npos);
  EXPECT_EQ(report.Marks.size(), 4u);
  EXPECT_TRUE(EndsWith(report.Text, "\r\n" + std::string(80, '=')));
}

TEST(BuildSolidSetReport, WarningsOnlyBuildTheWholeReport) {
  SolidSetRecord record = CheckedRecord({100, 0, 100, 100}, "2", "2");
  SolidSetResults results;
  UserRecord user{};
  MessageRecorder messages;
  const ReportText report = BuildSolidSetReport(record, results, user, Clock, messages.Fn(), "");
  EXPECT_TRUE(report.Built);
  ASSERT_EQ(messages.Shown.size(), 1u);
  EXPECT_EQ(messages.Shown[0].Title, "Possible Errors in Data");
  ASSERT_EQ(report.Marks.size(), 4u);
  EXPECT_EQ(report.Marks[2].Code, ColourRed);  // row 2, column 1: point 2, no water
}

TEST(BuildSolidSetReport, ShrunkGridMarksOnlyItsOwnCells) {
  SolidSetRecord record = CheckedRecord({100, 100, 100, 100, 100, 100, 100, 100, 100, 100,
                                         100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
                                        "5", "4");
  SolidSetResults results;
  UserRecord user{};
  EXPECT_EQ(BuildSolidSetReport(record, results, user, Clock, nullptr, "").Marks.size(), 20u);
  WriteField(record.NumberX, "3");
  WriteField(record.NumberY, "3");
  EXPECT_EQ(BuildSolidSetReport(record, results, user, Clock, nullptr, "").Marks.size(), 9u);
}

}  // namespace
}  // namespace kodra
