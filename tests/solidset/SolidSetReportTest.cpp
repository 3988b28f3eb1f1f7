/*
 * Runs the whole report from record to finished text and checks how each kind of trouble ends it.
 * BuildSolidSetReport first checks the data, then computes, then writes the sections and the map,
 * and returns the report together with the results and the state of the computation. An error at
 * the check leaves one line of text, a failed map leaves the text up to that cell, and a failed
 * computation still gives a full report. MessageRecorder stands in for the message boxes, so a
 * test can count them and read their titles.
 */
#include <gtest/gtest.h>

#include "analysis/solidset/SolidSetReport.h"
#include "samples/SampleRecords.h"
#include "support/TestSupport.h"

namespace kodra {
namespace {

using samples::CheckedRecord;
using testing::MessageRecorder;

// A fixed date and time keep the report text the same on every run.
const ReportContext Context{"", {"6/14/2024", "2:30 PM"}};

// The size is compared first: if text were shorter than end, the unsigned difference would wrap
// and compare would throw.
bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(BuildSolidSetReport, CheckErrorStopsTheReport) {
  SolidSetRecord record = CheckedRecord({100, 100}, "2", "1");
  MessageRecorder messages;
  const SolidSetReport built =
      BuildSolidSetReport(record, UserRecord{}, {"C:\\a.ssd", Context.Clock}, messages.Fn());
  const ReportText& report = built.Report;
  EXPECT_EQ(report.Outcome, ReportOutcome::StoppedByCheck);
  EXPECT_EQ(report.Text, "Errors in data file - report not created.");
  EXPECT_TRUE(report.Marks.empty());
  ASSERT_EQ(messages.Shown.size(), 1u);
  EXPECT_EQ(messages.Shown[0].Title, "Errors in Data");
  EXPECT_EQ(built.Results.PointCount, 0);  // nothing computed
  // Ok here means that no failure was recorded, not that there are results; Outcome tells whether
  // the computation was reached.
  EXPECT_TRUE(built.Computation.Ok());
}

TEST(BuildSolidSetReport, CountThatIsNotANumberStopsWithTheErrorBox) {
  SolidSetRecord record = CheckedRecord({100, 100, 0, 0}, "2", "two");
  MessageRecorder messages;
  const SolidSetReport built = BuildSolidSetReport(record, UserRecord{}, Context, messages.Fn());
  EXPECT_EQ(built.Report.Outcome, ReportOutcome::StoppedByCheck);
  EXPECT_EQ(built.Report.Text, "Errors in data file - report not created.");
  ASSERT_EQ(messages.Shown.size(), 1u);  // no check boxes
  EXPECT_EQ(messages.Shown[0].Title, "Error");
  // Lines inside a message box are parted by a lone CR, unlike the CR LF of the report text.
  EXPECT_EQ(messages.Shown[0].Text,
            "Sorry, an error occurred generating report...\rError Number: 13\r"
            "Error Description: Type mismatch\rError Source: KODRA\r");
  EXPECT_EQ(built.Results.PointCount, 0);
}

TEST(BuildSolidSetReport, GridBeyondThreeHundredPointsKeepsTheTextUncoloured) {
  SolidSetRecord record = CheckedRecord({100, 110, 90, 100}, "20", "20");
  MessageRecorder messages;
  const SolidSetReport built = BuildSolidSetReport(record, UserRecord{}, Context, messages.Fn());
  const ReportText& report = built.Report;
  EXPECT_EQ(report.Outcome, ReportOutcome::WrittenWithoutMap);
  EXPECT_TRUE(report.Created());
  EXPECT_TRUE(built.Computation.Ok());  // the map failed, not the computation
  // The fifteen cells stay in the text, but their marks are dropped. DrawSolidSetLayout alone
  // would have left them in the report.
  EXPECT_TRUE(report.Marks.empty());
  ASSERT_EQ(messages.Shown.size(), 1u);
  EXPECT_EQ(messages.Shown[0].Title, "Error");
  EXPECT_NE(messages.Shown[0].Text.find("Error Number: 9\r"), std::string::npos);
  // Row 1 stops after column 15, the cell of point 281.
  const std::size_t rowStart = report.Text.rfind("\r\n") + 2;
  // Column 15 of row 1 is point 14 * 20 + 1 = 281; the next would be 301, past the list of 300.
  const std::string lastRow = report.Text.substr(rowStart);
  EXPECT_EQ(lastRow.substr(0, 9), "    1   |");
  EXPECT_EQ(lastRow.size(), 9u + 15 * 4);  // 15 cells of 4 (70 / 20 = 3.5, to even 4)
  EXPECT_EQ(report.Text.find("Comments:\r\n", rowStart), std::string::npos);
}

TEST(BuildSolidSetReport, FailedComputationStillWritesTheReport) {
  SolidSetRecord record = CheckedRecord({100, 110, 90, 100}, "2", "2");
  // The application rate divides by the duration, so 0 fails there, after the depths and the
  // uniformity figures are done. The map needs only those, and so still gets its four marks.
  WriteField(record.Duration, "0");
  MessageRecorder messages;
  const SolidSetReport built = BuildSolidSetReport(record, UserRecord{}, Context, messages.Fn());
  const ReportText& report = built.Report;
  EXPECT_EQ(report.Outcome, ReportOutcome::Built);
  ASSERT_FALSE(built.Computation.Ok());
  EXPECT_EQ(built.Computation.Error().Description, "Division by zero");
  EXPECT_GT(built.Results.ChristiansenCU, 0.0f);  // the steps before the rate stand
  ASSERT_EQ(messages.Shown.size(), 1u);
  EXPECT_EQ(messages.Shown[0].Title, "Error");
  EXPECT_NE(report.Text.find("\r\nApplication Rate = NOT COMPUTED\r\n"), std::string::npos);
  EXPECT_EQ(report.Marks.size(), 4u);
  EXPECT_TRUE(EndsWith(report.Text, "\r\n" + std::string(80, '=')));
}

TEST(BuildSolidSetReport, WarningsOnlyBuildTheWholeReport) {
  SolidSetRecord record = CheckedRecord({100, 0, 100, 100}, "2", "2");
  MessageRecorder messages;
  const SolidSetReport built = BuildSolidSetReport(record, UserRecord{}, Context, messages.Fn());
  const ReportText& report = built.Report;
  EXPECT_EQ(report.Outcome, ReportOutcome::Built);
  EXPECT_EQ(built.Results.PointCount, 4);
  ASSERT_EQ(messages.Shown.size(), 1u);
  EXPECT_EQ(messages.Shown[0].Title, "Possible Errors in Data");
  ASSERT_EQ(report.Marks.size(), 4u);
  EXPECT_EQ(report.Marks[2].Code, ColourCode::Red);  // row 2, column 1: point 2, no water
}

TEST(BuildSolidSetReport, ShrunkGridMarksOnlyItsOwnCells) {
  SolidSetRecord record = CheckedRecord({100, 100, 100, 100, 100, 100, 100, 100, 100, 100,
                                         100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
                                        "5", "4");
  const UserRecord user{};
  EXPECT_EQ(BuildSolidSetReport(record, user, Context, nullptr).Report.Marks.size(), 20u);
  // The twenty volumes stay in the record; the marks follow the counts, 3 * 3 = 9, not the number
  // of volumes stored.
  WriteField(record.NumberX, "3");
  WriteField(record.NumberY, "3");
  EXPECT_EQ(BuildSolidSetReport(record, user, Context, nullptr).Report.Marks.size(), 9u);
}

}  // namespace
}  // namespace kodra
