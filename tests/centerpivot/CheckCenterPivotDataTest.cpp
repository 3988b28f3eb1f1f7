/*
 * Checks the data check that runs before a report: which findings it makes, how it sorts them into
 * errors and warnings, and what it shows. Errors make the result not Ok and go into the first box;
 * warnings go into a second box and leave the result alone. Most tests start from a minimal record
 * that has no errors, add the system fields so that it has no warnings either, and then spoil one
 * thing at a time. The check also writes to the record and returns the number of gauges it
 * counted.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/centerpivot/CheckCenterPivotData.h"
#include "samples/SampleRecords.h"
#include "support/TestSupport.h"

namespace kodra {
namespace {

using namespace samples;
using testing::MessageRecorder;
using testing::StoredText;

// These texts are compared whole, with their line breaks, so any change to the wording in the
// check has to be made here as well.
const std::string TimerWarning =
    "The distance to the last tower;travel speed of the last tower; or percentage timer "
    "setting has not been entered. Without this information an application chart ( "
    "percentage timer chart) can not be generated. \r\n\r\n";
const std::string RateWarning =
    "The distance to the last tower, flow rate, overhang length, and radius of last "
    "sprinkler must beentered to calculate the Application Rate at the Last Tower.\r\n\r\n";
const std::string AcresWarning =
    "The distance to last tower, length of overhang, and end gun radius must be entered to "
    "compute the number acres irrigated.\r\n\r\n";
// This finding rests on two others: it appears whenever the timer chart or the acres lack a field.
// The efficiency finding below builds on it in turn and also needs one of the two flow rates.
const std::string FlowWarning =
    "In order to calculate the GPM flow rate, the items required to compute the acreage and "
    "timer chart must be entered.\r\n\r\n";
const std::string EfficiencyWarning =
    "In order to calculate the Water Application Efficiency data required to calculate the "
    "GPM flow rate and either estimated or measured flow rate must be entered.\r\n\r\n";

// With no gauges, both measurement errors appear, since zero is also less than 3. The order of the
// lines is part of the expectation, and so is the order of the boxes, errors first.
TEST(CheckCenterPivotData, EmptyRecordShowsBothBoxesInOrder) {
  auto r = EmptyPivot();
  MessageRecorder boxes;
  EXPECT_FALSE(CheckCenterPivotData(*r, boxes.Fn())->Ok());
  ASSERT_EQ(boxes.Shown.size(), 2u);
  EXPECT_EQ(boxes.Shown[0].Title, "Errors in Data");
  EXPECT_EQ(boxes.Shown[0].Text,
            "You Have Errors That Will Prevent Report Creation.\r\n\r\n"
            "You Have Not Entered Any Irrigation Measurements.\r\n"
            "You Have Entered Less Than 3 Irrigation Measurements.\r\n"
            "You Should Enter the Client Name.\r\n"
            "Rain Gauge Diameter Must be Entered.\r\n"
            "Distance to First Gauge Must be Entered.\r\n"
            "Gauge Spacing Must be Entered.\r\n"
            "\r\n\r\nPlease Correct Entries.");
  EXPECT_EQ(boxes.Shown[1].Title, "Possible Errors in Data");
  EXPECT_EQ(boxes.Shown[1].Text, "Potention Input Problems Were Found.\r\n\r\n" + TimerWarning +
                                     RateWarning + AcresWarning + FlowWarning + EfficiencyWarning +
                                     "\r\n\r\nThese May Not Be Errors, But Should Be Checked.");
  // The warnings box carries the same critical icon as the errors box; the two differ in title and
  // text.
  for (const auto& shown : boxes.Shown) {
    EXPECT_EQ(shown.Icon, MsgIcon::Critical);
    EXPECT_EQ(shown.Buttons, MsgButtons::Ok);
  }
}

// Every field here starts as zero bytes, and blanks prove that the check touched it. A check that
// stopped at the first blank field of a finding would leave some of the later ones as zeros.
TEST(CheckCenterPivotData, EveryFieldAFindingNamesIsWrittenBackTrimmed) {
  auto r = EmptyPivot();
  CheckCenterPivotData(*r, {}).Value();
  const std::string blank20(20, ' ');
  for (const char* field :
       {r->PercentTimer, r->DistanceToTower, r->TravelSpeedFeet, r->TravelSpeedMinutes,
        r->EstFlowRate, r->MeasuredFlowRate, r->LengthOverhang, r->RadiusLastSprinkler,
        r->EndGunRadius, r->GaugeDiameter, r->DistanceToFirstGauge, r->GaugeSpacing}) {
    // The list holds bare pointers, which no longer know the width of the field, so the 20 bytes
    // are given outright instead of using StoredText.
    EXPECT_EQ(std::string(field, 20), blank20);
  }
  EXPECT_EQ(StoredText(r->ClientName), std::string(35, ' '));
  // Not tested by the check: still never written.
  EXPECT_EQ(StoredText(r->TravelSpeedSeconds), "");
  EXPECT_EQ(StoredText(r->TotalAcres), "");
}

TEST(CheckCenterPivotData, FewGaugesIsAnErrorAndWarningsNeverStopTheReport) {
  auto r = MinimalPivot({10, 10});
  MessageRecorder boxes;
  EXPECT_FALSE(CheckCenterPivotData(*r, boxes.Fn())->Ok());
  ASSERT_EQ(boxes.Shown.size(), 2u);
  // The search text runs from the end of the heading to the start of the closing line, which shows
  // that the one error stands alone: with two gauges the line about having none must be absent.
  EXPECT_NE(boxes.Shown[0].Text.find("\r\n\r\nYou Have Entered Less Than 3 Irrigation "
                                     "Measurements.\r\n\r\n\r\nPlease"),
            std::string::npos);

  // Three gauges are enough. The system fields are still blank, so the warnings box appears, yet
  // the result is Ok.
  r = MinimalPivot({10, 10, 10});
  boxes.Shown.clear();
  EXPECT_TRUE(CheckCenterPivotData(*r, boxes.Fn())->Ok());
  ASSERT_EQ(boxes.Shown.size(), 1u);
  EXPECT_EQ(boxes.Shown[0].Title, "Possible Errors in Data");
}

TEST(CheckCenterPivotData, CompleteRecordShowsNothing) {
  auto r = MinimalPivot({10, 10, 10});
  SetSystem(*r);
  MessageRecorder boxes;
  EXPECT_TRUE(CheckCenterPivotData(*r, boxes.Fn())->Ok());
  EXPECT_TRUE(boxes.Shown.empty());
  EXPECT_TRUE(CheckCenterPivotData(*r, {})->Ok());  // no callable: nothing shown, same answer
  // The gauges it counted, for the computation after it: a single zero
  // inside the list counts, a pair of zeros ends it.
  r = MinimalPivot({10, 0, 10, 10, 0, 0, 10});
  // Slots 5 and 6 are the pair that ends the list, so the 10 in slot 7 is not counted.
  EXPECT_EQ(CheckCenterPivotData(*r, {})->EntryCount, 4);
}

TEST(CheckCenterPivotData, GaugeReadingsAgainstTheAverageVolume) {
  struct Case {
    std::initializer_list<float> volumes;
    std::vector<std::string> warnings;
  };
  // Both limits are strict and the average includes the suspect gauge itself. In the second case A
  // is 17.5, so 40 is above 35 while 10 stays above 8.75; in the fifth A is 8, so 2 is below 4.
  const Case cases[] = {
      {{10, 10, 25}, {}},  // A 15: 25 > 30 and 10 < 7.5 are false
      {{10, 10, 10, 40}, {"The Value For Gauge 4 May be High (>200% of Average).\r\n"}},
      {{10, 10, 40}, {}},  // A 20: exactly at 40 and at 10, no warning
      // A just under 15: 2 x A lies just under 30 but is 30 as a float, so 30 is not high.
      {{10, 10, std::nextafter(10.0f, 0.0f), 30}, {}},
      {{10, 10, 10, 2}, {"The Value For Gauge 4 May be Low (<50% of Average).\r\n"}},
      // The zero is only a warning, and counts in the average (4: 5 and 7 are in range).
      {{5, 0, 7}, {"No Value Was Entered For Gauge: 2\r\n"}},
  };
  for (const Case& c : cases) {
    auto r = MinimalPivot(c.volumes);
    // Fills the system fields, so that the warnings left over can come from the gauge readings
    // alone.
    SetSystem(*r);
    const DataCheckFindings found = CheckCenterPivotData(*r, {}).Value();
    EXPECT_TRUE(found.Errors.empty());
    EXPECT_EQ(found.Warnings, c.warnings);
  }
}

TEST(CheckCenterPivotData, FlowRateWarningsFollowTheFieldsTheyNeed) {
  auto r = MinimalPivot({10, 10, 10});
  SetSystem(*r);  // estimated flow only
  EXPECT_TRUE(CheckCenterPivotData(*r, {}).Value().Warnings.empty());

  // Now neither flow rate is present. The application rate and the efficiency need one, but the
  // calculated flow rate comes from depth, acres and time, so FlowWarning must not appear.
  WriteField(r->EstFlowRate, "");
  auto found = CheckCenterPivotData(*r, {}).Value();
  EXPECT_EQ(found.Warnings, (std::vector<std::string>{RateWarning, EfficiencyWarning}));

  WriteField(r->MeasuredFlowRate, "900");  // measured only will do
  EXPECT_TRUE(CheckCenterPivotData(*r, {}).Value().Warnings.empty());

  // The sprinkler radius serves the application rate and nothing else, so this gives a single
  // warning.
  WriteField(r->RadiusLastSprinkler, "");
  EXPECT_EQ(CheckCenterPivotData(*r, {}).Value().Warnings, (std::vector<std::string>{RateWarning}));

  // Puts back the radius and the estimated flow. SetSystem doesn't write the measured flow, so the
  // 900 from above stays in the record for the rest of the test.
  SetSystem(*r);
  WriteField(r->EndGunRadius, "");  // no acres: no flow rate and no efficiency either
  EXPECT_EQ(CheckCenterPivotData(*r, {}).Value().Warnings,
            (std::vector<std::string>{AcresWarning, FlowWarning, EfficiencyWarning}));

  SetSystem(*r);
  // A field of blanks counts as not entered, just like an empty one.
  WriteField(r->TravelSpeedMinutes, " ");  // no timer chart
  EXPECT_EQ(CheckCenterPivotData(*r, {}).Value().Warnings,
            (std::vector<std::string>{TimerWarning, FlowWarning, EfficiencyWarning}));

  SetSystem(*r);
  WriteField(r->TravelSpeedSeconds, "");  // not needed by any finding
  EXPECT_TRUE(CheckCenterPivotData(*r, {}).Value().Warnings.empty());
}

}  // namespace
}  // namespace kodra
