// Records holding bytes the program never writes (no zero byte or blank
// padding, not-a-number and infinite volumes) give messages, never a crash
// or a read outside the record.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "analysis/solidset/SolidSetReport.h"
#include "analysis/solidset/SolidSetSummary.h"
#include "samples/SampleRecords.h"
#include "support/TestSupport.h"

namespace kodra {
namespace {

using samples::CheckedRecord;
using testing::MessageRecorder;

const ReportContext Context{"", {"6/14/2024", "2:30 PM"}};

TEST(SolidSetStrayBytes, AllBytesSet) {
  SolidSetRecord record;
  std::memset(&record, 0xFF, sizeof record);  // every text field full, every volume NaN
  UserRecord user;
  std::memset(&user, 0xFF, sizeof user);
  MessageRecorder messages;

  const ReportText report = BuildSolidSetReport(record, user, Context, messages.Fn()).Report;
  EXPECT_EQ(report.Outcome, ReportOutcome::StoppedByCheck);
  ASSERT_EQ(messages.Shown.size(), 1u);
  EXPECT_EQ(messages.Shown[0].Title, "Error");

  EXPECT_FALSE(SolidSetDataSummary(record, Context, messages.Fn()).Ok());
  EXPECT_FALSE(SolidSetExportSummary(record, messages.Fn()).Ok());
}

TEST(SolidSetStrayBytes, VolumesThatAreNotNumbers) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  for (float stray : {nan, inf, -inf}) {
    SolidSetRecord record = CheckedRecord({100, stray, 100, 100}, "2", "2");
    MessageRecorder messages;
    const ReportText report =
        BuildSolidSetReport(record, UserRecord{}, Context, messages.Fn()).Report;
    EXPECT_EQ(report.Outcome, ReportOutcome::Built) << stray;
    ASSERT_FALSE(messages.Shown.empty());
    EXPECT_EQ(messages.Shown.back().Title, "Error");  // the computation's overflow
    EXPECT_EQ(report.Marks.size(), 4u);
    EXPECT_NE(report.Text.find("Average Depth = 0.00 inches"), std::string::npos);

    EXPECT_TRUE(SolidSetDataSummary(record, Context, nullptr).Ok());
    EXPECT_EQ(SolidSetExportSummary(record, nullptr).Value(),
              "1,1,0.00\r\n1,2,0.00\r\n2,1,0.00\r\n2,2,0.00\r\n");
  }
}

}  // namespace
}  // namespace kodra
