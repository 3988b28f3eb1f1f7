#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "analysis/solidset/CheckSolidSetData.h"
#include "samples/SampleRecords.h"
#include "support/TestSupport.h"

namespace kodra {
namespace {

using samples::CheckedRecord;
using samples::VolumesRecord;
using testing::MessageRecorder;

using Lines = std::vector<std::string>;

TEST(CheckSolidSetData, NoVolumesAndNoFields) {
  SolidSetRecord record = VolumesRecord({});
  const DataCheckFindings found = CheckSolidSetData(record, {}).Value();
  EXPECT_EQ(found.Errors,
            (Lines{"You Have Not Entered Any Irrigation Measurements.\r\n",
                   "You Have Entered Less Than 3 Irrigation Measurements.\r\n",
                   "You Should Enter the Client Name.\r\n",
                   "Rain Gauge (Collection Cup) Diameter Must be Entered.\r\n",
                   "The X Axis Must be Entered.\r\n", "The Y Axis Must be Entered.\r\n"}));
  EXPECT_TRUE(found.Warnings.empty());
  EXPECT_EQ(found.EntryCount, 0);
  record = VolumesRecord({5, 0, 5, 0, 0, 5});
  EXPECT_EQ(CheckSolidSetData(record, {})->EntryCount, 3);  // the points the computation takes
}

TEST(CheckSolidSetData, ReadingWarnings) {
  struct Case {
    std::vector<float> volumes;
    Lines warnings;
  };
  const std::vector<Case> cases = {
      // N = 5, average 80: only the missing reading.
      {{100, 100, 100, 0, 100, 0, 0}, {"No Value Was Entered For Gauge: 4\r\n"}},
      // Average 77.5, low limit 38.75.
      {{10, 100, 100, 100}, {"The Value For Gauge 1 May be Low (<50% of Average).\r\n"}},
      // Average 175, high limit 350.
      {{400, 100, 100, 100}, {"The Value For Gauge 1 May be High (>200% of Average).\r\n"}},
      // Average 150: exactly on the high limit of 300 is no warning.
      {{300, 100, 100, 100}, {}},
      // Average 40, low limit 20 exactly.
      {{20, 40, 50, 50}, {}},
      {{100, 100, 100, 0, 5, 0, 0},
       {"No Value Was Entered For Gauge: 4\r\n",
        "The Value For Gauge 5 May be Low (<50% of Average).\r\n"}},
  };
  for (const Case& c : cases) {
    SolidSetRecord record = CheckedRecord({}, "2", "2");
    for (std::size_t i = 0; i < c.volumes.size(); ++i) record.Points[i + 1].Volume = c.volumes[i];
    const DataCheckFindings found = CheckSolidSetData(record, {}).Value();
    EXPECT_TRUE(found.Errors.empty()) << c.volumes[0];
    EXPECT_EQ(found.Warnings, c.warnings) << c.volumes[0];
  }
}

TEST(CheckSolidSetData, AxisCounts) {
  struct Case {
    const char* count;
    bool missing;
  };
  const std::vector<Case> cases = {
      {"", true},     {"   ", true}, {"0", true},    {"0.4", true},  {"0.5", true},
      {"1.5", false}, {"-3", false}, {" 4 ", false}, {"0.6", false},
  };
  for (const Case& c : cases) {
    SolidSetRecord record = CheckedRecord({100, 100, 100}, c.count, c.count);
    const DataCheckFindings found = CheckSolidSetData(record, {}).Value();
    const Lines expected =
        c.missing ? Lines{"The X Axis Must be Entered.\r\n", "The Y Axis Must be Entered.\r\n"}
                  : Lines{};
    EXPECT_EQ(found.Errors, expected) << '"' << c.count << '"';
  }
}

TEST(CheckSolidSetData, CountThatIsNotANumberEndsTheCheck) {
  struct Case {
    const char* count;
    int error;
  };
  for (const Case& c : {Case{"four", 13}, Case{"4,5", 13}, Case{"40000", 6}, Case{".", 13}}) {
    SolidSetRecord record = CheckedRecord({100, 100, 100}, "4", c.count);
    Expected<DataCheckFindings> found = CheckSolidSetData(record, {});
    ASSERT_FALSE(found.Ok()) << c.count;
    EXPECT_EQ(found.Error().Number, c.error) << c.count;
    record = CheckedRecord({100, 100, 100}, c.count, "4");
    EXPECT_FALSE(CheckSolidSetData(record, {}).Ok()) << c.count;
  }
}

TEST(CheckSolidSetData, WritesTheCheckedFieldsBackTrimmed) {
  SolidSetRecord record = CheckedRecord({100, 100, 100}, "4", "3");
  std::memset(record.ClientName, ' ', sizeof record.ClientName);
  std::memcpy(record.ClientName, "  Ann", 5);
  std::memset(record.NumberX, ' ', sizeof record.NumberX);
  std::memcpy(record.NumberX, "  4", 3);
  std::memset(record.FarmName, 0, sizeof record.FarmName);
  std::memcpy(record.FarmName, "  Farm", 6);
  EXPECT_TRUE(CheckSolidSetData(record, {}).Ok());
  EXPECT_EQ(std::string(record.ClientName, 6), "Ann   ");
  EXPECT_EQ(std::string(record.NumberX, 3), "4  ");
  EXPECT_EQ(std::string(record.FarmName, 6), "  Farm");  // not read by the check
}

TEST(CheckSolidSetData, ErrorBoxThenWarningBox) {
  SolidSetRecord record = VolumesRecord({0, 100});
  WriteField(record.GaugeDiameter, "10");
  WriteField(record.NumberX, "2");
  WriteField(record.NumberY, "1");
  MessageRecorder messages;
  EXPECT_FALSE(CheckSolidSetData(record, messages.Fn())->Ok());

  ASSERT_EQ(messages.Shown.size(), 2u);
  EXPECT_EQ(messages.Shown[0].Title, "Errors in Data");
  EXPECT_EQ(messages.Shown[0].Icon, MsgIcon::Critical);
  EXPECT_EQ(messages.Shown[0].Buttons, MsgButtons::Ok);
  EXPECT_EQ(messages.Shown[0].Text,
            "You Have Errors That Will Prevent Report Creation.\r\n\r\n"
            "You Have Entered Less Than 3 Irrigation Measurements.\r\n"
            "You Should Enter the Client Name.\r\n"
            "\r\n\r\nPlease Correct Entries.");
  EXPECT_EQ(messages.Shown[1].Title, "Possible Errors in Data");
  EXPECT_EQ(messages.Shown[1].Icon, MsgIcon::Critical);
  EXPECT_EQ(messages.Shown[1].Text,
            "Potention Input Problems Were Found.\r\n\r\n"
            "No Value Was Entered For Gauge: 1\r\n"
            "\r\n\r\nThese May Not Be Errors, But Should Be Checked.");
}

TEST(CheckSolidSetData, OnlyWarningsLetTheReportBeBuilt) {
  SolidSetRecord record = CheckedRecord({10, 100, 100, 100}, "2", "2");
  MessageRecorder messages;
  EXPECT_TRUE(CheckSolidSetData(record, messages.Fn())->Ok());
  ASSERT_EQ(messages.Shown.size(), 1u);
  EXPECT_EQ(messages.Shown[0].Title, "Possible Errors in Data");
}

TEST(CheckSolidSetData, CleanRecordShowsNothing) {
  SolidSetRecord record = CheckedRecord({100, 100, 100, 100}, "2", "2");
  MessageRecorder messages;
  EXPECT_TRUE(CheckSolidSetData(record, messages.Fn())->Ok());
  EXPECT_TRUE(messages.Shown.empty());
}

TEST(CheckSolidSetData, FailingConversionShowsOnlyTheErrorBox) {
  SolidSetRecord record = CheckedRecord({100, 0}, "x", "2");
  MessageRecorder messages;
  const Expected<DataCheckFindings> found = CheckSolidSetData(record, messages.Fn());
  ASSERT_FALSE(found.Ok());
  EXPECT_EQ(found.Error().Description, "Type mismatch");
  ASSERT_EQ(messages.Shown.size(), 1u);
  EXPECT_EQ(messages.Shown[0].Title, "Error");
  EXPECT_EQ(messages.Shown[0].Text,
            "Sorry, an error occurred generating report...\rError Number: 13\r"
            "Error Description: Type mismatch\rError Source: KODRA\r");
}

}  // namespace
}  // namespace kodra
