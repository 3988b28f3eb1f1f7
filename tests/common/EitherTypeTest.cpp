// One set of calls for both kinds of test: each gives what the function of
// its own type gives.

#include <gtest/gtest.h>

#include <memory>

#include "analysis/EitherTest.h"
#include "analysis/centerpivot/CenterPivotSummary.h"
#include "analysis/solidset/SolidSetSummary.h"
#include "samples/SampleRecords.h"
#include "support/TestSupport.h"

namespace kodra {
namespace {

using samples::SampleCenterPivot;
using samples::SampleSolidSet;
using samples::SampleUser;
using testing::MessageRecorder;

const ReportContext Context{"C:\\Data\\t", {"7/4/2024", "3:05:09 PM"}};

TEST(EitherTest, EachCallGoesToItsOwnType) {
  auto state = std::make_unique<SharedState>();
  state->CenterPivotData = SampleCenterPivot();
  state->SolidSetData = SampleSolidSet();
  state->CenterPivotFileName = "a.cpd";
  state->SolidSetFileName = "b.ssd";
  EXPECT_FALSE(WorkingRecord(*state));
  EXPECT_EQ(CurrentFileName(*state), "");

  state->FileType = TestType::CenterPivot;
  const EitherTest pivot = *WorkingRecord(*state);
  EXPECT_EQ(TypeOf(pivot), TestType::CenterPivot);
  EXPECT_EQ(CurrentFileName(*state), "a.cpd");
  CenterPivotRecord own = SampleCenterPivot();
  const UserRecord user = SampleUser();
  EXPECT_EQ(BuildReport(pivot, user, Context, {}).Report.Text,
            BuildCenterPivotReport(own, user, Context, {}).Report.Text);
  EXPECT_EQ(DataSummary(pivot, Context, {}).Value(),
            CenterPivotDataSummary(own, Context, {}).Value());
  EXPECT_EQ(ExportSummary(pivot, {}).Value(), CenterPivotExportSummary(own, {}).Value());
  EXPECT_TRUE(CheckData(pivot, {})->Warnings.empty());
  EXPECT_TRUE(
      std::holds_alternative<CenterPivotResults>(BuildReport(pivot, user, Context, {}).Results));

  state->FileType = TestType::SolidSet;
  const EitherTest grid = *WorkingRecord(*state);
  EXPECT_EQ(TypeOf(grid), TestType::SolidSet);
  EXPECT_EQ(CurrentFileName(*state), "b.ssd");
  SolidSetRecord ownGrid = SampleSolidSet();
  const EitherReport built = BuildReport(grid, user, Context, {});
  EXPECT_EQ(built.Report.Text, BuildSolidSetReport(ownGrid, user, Context, {}).Report.Text);
  EXPECT_EQ(std::get<SolidSetResults>(built.Results).PointCount, 20);
  EXPECT_EQ(DataSummary(grid, Context, {}).Value(),
            SolidSetDataSummary(ownGrid, Context, {}).Value());
  EXPECT_EQ(ExportSummary(grid, {}).Value(), SolidSetExportSummary(ownGrid, {}).Value());
}

TEST(EitherTest, FailuresComeBackAsTheTypesGiveThem) {
  SolidSetRecord grid = SampleSolidSet();
  WriteField(grid.NumberX, "five");
  MessageRecorder boxes;
  EXPECT_FALSE(CheckData(&grid, boxes.Fn()).Ok());
  EXPECT_FALSE(DataSummary(&grid, Context, boxes.Fn()).Ok());
  EXPECT_FALSE(ExportSummary(&grid, boxes.Fn()).Ok());
  EXPECT_EQ(BuildReport(&grid, {}, Context, boxes.Fn()).Report.Outcome,
            ReportOutcome::StoppedByCheck);
  EXPECT_EQ(boxes.Shown.size(), 3u);  // the check twice and the summary: one "Error" box each
}

}  // namespace
}  // namespace kodra
