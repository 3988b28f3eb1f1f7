// Records the program never writes (every byte 0xFF, random bytes, huge
// values): every center pivot text is still built, and failures take the
// computation's error path.

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <random>

#include "analysis/centerpivot/CenterPivotReport.h"
#include "analysis/centerpivot/CenterPivotSummary.h"
#include "samples/SampleRecords.h"
#include "support/TestSupport.h"

namespace kodra {
namespace {

using testing::MessageRecorder;

void BuildEverything(CenterPivotRecord& record, MessageRecorder& boxes) {
  const ReportText report = BuildCenterPivotReport(record, UserRecord{}, {}, boxes.Fn()).Report;
  for (const ColourMark& m : report.Marks) {
    EXPECT_LE(static_cast<std::size_t>(m.Start + m.Length), report.Text.size());
  }
  EXPECT_TRUE(CenterPivotDataSummary(record, {}, boxes.Fn()).Ok());
  EXPECT_TRUE(CenterPivotExportSummary(record, boxes.Fn()).Ok());
}

TEST(CenterPivotForeignBytes, EveryByteFF) {
  auto record = samples::EmptyPivot();
  std::memset(record.get(), 0xFF, sizeof *record);  // text of 0xFF, NaN floats
  MessageRecorder boxes;
  const CenterPivotReport built = BuildCenterPivotReport(*record, UserRecord{}, {}, boxes.Fn());
  const ReportText& report = built.Report;
  EXPECT_EQ(report.Outcome, ReportOutcome::Built);  // nothing is blank and 300 gauges are there
  EXPECT_EQ(built.Results.GaugeCount, 300);
  EXPECT_FALSE(built.Computation.Ok());
  ASSERT_EQ(boxes.Shown.size(), 1u);
  EXPECT_EQ(boxes.Shown[0].Title, "Error");  // the gauge diameter is not a number
  EXPECT_TRUE(report.Marks.empty());
  BuildEverything(*record, boxes);
}

TEST(CenterPivotForeignBytes, RandomBytes) {
  std::mt19937 random(20230714);
  for (int round = 0; round < 50; ++round) {
    auto record = samples::EmptyPivot();
    auto* bytes = reinterpret_cast<unsigned char*>(record.get());
    for (std::size_t i = 0; i < sizeof *record; ++i)
      bytes[i] = static_cast<unsigned char>(random());
    MessageRecorder boxes;
    BuildEverything(*record, boxes);
  }
}

TEST(CenterPivotForeignBytes, HugeAndTinyValues) {
  const float values[] = {std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::infinity(), -1e30f};
  for (float v : values) {
    auto record = samples::MinimalPivot({v, 10, v, 10});
    samples::SetSystem(*record);
    for (int i = 1; i <= 4; ++i) record->Gauges[i].Footage = v;
    MessageRecorder boxes;
    BuildEverything(*record, boxes);
  }
  auto record = samples::MinimalPivot({10, 20, 30});
  samples::SetSystem(*record);
  for (char* field :
       {record->DistanceToTower, record->LengthOverhang, record->EndGunRadius, record->TotalAcres,
        record->PercentTimer, record->TravelSpeedFeet, record->EstFlowRate}) {
    std::memset(field, '9', 20);
  }
  MessageRecorder boxes;
  BuildEverything(*record, boxes);
}

}  // namespace
}  // namespace kodra
