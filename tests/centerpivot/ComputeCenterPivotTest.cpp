/*
 * Checks the computation behind the center pivot report, along with the application rate and the
 * percent timer chart. The computation fills the results in steps: title and gauge count, depths,
 * average and maximum, the uniformity figures, then acres, flow rate and efficiency. A failure up
 * to the acres stops the run, shows one error box and keeps what earlier steps produced, while a
 * failure in the flow rate or efficiency leaves zeros and shows nothing. Results may be used
 * again, so many tests look for leftovers. The rate and the chart return an empty optional when a
 * field they need is missing or broken.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "analysis/centerpivot/ApplicationRate.h"
#include "analysis/centerpivot/ComputeCenterPivot.h"
#include "analysis/centerpivot/PercentTimerChart.h"
#include "analysis/common/CheckedMath.h"
#include "analysis/common/CupDepth.h"
#include "samples/SampleRecords.h"
#include "support/TestSupport.h"

namespace kodra {
namespace {

using namespace samples;
using testing::MessageRecorder;
using testing::StoredText;

// Inches per cc in a 10.16 cm gauge.
const double PerCc = 4 / (Pi * 10.16 * 10.16) * 0.393700787;

TEST(CircleAndFlow, WorkedFigures) {
  EXPECT_NEAR(CircleAcres(1320), 125.66, 0.005);
  // The flow is 453 x 10 x 1 / 453 = 10. Zero hours must throw and not give an infinite flow,
  // because the callers turn that failure into a missing figure.
  EXPECT_DOUBLE_EQ(FlowFromDepth(10, 1, 453), 10);
  EXPECT_THROW(FlowFromDepth(10, 1, 0), AnalysisFailure);
}

TEST(ComputeCenterPivot, FillsEveryFigureOfAFullTest) {
  auto r = MinimalPivot({10, 20, 30});
  SetSystem(*r);
  CenterPivotResults res;
  MessageRecorder boxes;
  EXPECT_TRUE(ComputeCenterPivot(*r, res, boxes.Fn()).Ok());
  EXPECT_TRUE(boxes.Shown.empty());

  // The title is 46 characters of text at the left, filled with blanks to a fixed width of 80.
  EXPECT_EQ(res.Title.size(), 80u);
  EXPECT_EQ(res.Title.substr(0, 46), "Center Pivot Water Application Uniformity Test");
  EXPECT_EQ(res.Title.find_first_not_of(' ', 46), std::string::npos);
  EXPECT_EQ(res.GaugeCount, 3);
  EXPECT_EQ(res.Gauges[2].Number, 2.0f);
  EXPECT_EQ(res.Gauges[2].Footage, 120.0f);
  // Compared exactly, which works because the expected value comes from the same function with the
  // diameter as a float.
  EXPECT_EQ(res.Gauges[2].Depth, DepthFromVolume(20, 10.16f));
  EXPECT_NEAR(res.AverageDepth, 20 * PerCc, 1e-7);
  EXPECT_EQ(res.MaximumDepth, res.Gauges[3].Depth);
  // The volumes lie 10, 0 and 10 from their average of 20, so CU is 1 - 20 / 60. Volumes can stand
  // in for depths here, since the factor between them cancels.
  EXPECT_NEAR(res.ChristiansenCU, 66.6667, 1e-4);
  // Each gauge is weighted by its footage: 7600 / 360 gives a mean of 21.11, and the weighted
  // deviations 1111.1 + 133.3 + 1244.4 = 2488.9 make 1 - 2488.9 / 7600.
  EXPECT_NEAR(res.HeermannHeinCU, 67.2515, 1e-4);
  // k = 1 (3 / 4 rounds to 1): the smallest depth over the average.
  EXPECT_NEAR(res.LowQuarterDU, 50, 1e-4);
  EXPECT_NEAR(res.IrrigatedAcres, 40 * Pi, 1e-4);
  // 40 pi acres in 4 pi hours: 10 acres an hour, 4530 GPM per inch.
  EXPECT_NEAR(res.CalculatedFlowRate, 4530 * res.AverageDepth, 1e-3);
  // The efficiency is the calculated flow over the entered one, here the estimate of 1000, as a
  // fraction and not a percentage.
  EXPECT_NEAR(res.ApplicationEfficiency, res.CalculatedFlowRate / 1000, 1e-6);
}

TEST(ComputeCenterPivot, LargestDepthIsReplacedOnlyByALargerOne) {
  auto r = MinimalPivot({30, 10, 30, 20});
  CenterPivotResults res;
  EXPECT_TRUE(ComputeCenterPivot(*r, res, {}).Ok());
  EXPECT_EQ(res.MaximumDepth, res.Gauges[1].Depth);
  EXPECT_EQ(res.GaugeCount, 4);
}

TEST(ComputeCenterPivot, ZeroGaugeInsideTheListCountsWithZeroDepth) {
  // The single zero in slot 2 counts, and the pair in slots 4 and 5 ends the list before the 9.
  // The average is therefore (5 + 0 + 7) / 3 = 4.
  auto r = MinimalPivot({5, 0, 7, 0, 0, 9});
  CenterPivotResults res;
  EXPECT_TRUE(ComputeCenterPivot(*r, res, {}).Ok());
  EXPECT_EQ(res.GaugeCount, 3);
  EXPECT_EQ(res.Gauges[2].Depth, 0.0f);
  EXPECT_NEAR(res.AverageDepth, 4 * PerCc, 1e-7);
}

TEST(ComputeCenterPivot, IrrigatedAcresReplaceTheEstimateInTheFlowRate) {
  auto r = MinimalPivot({10, 20, 30});
  SetSystem(*r);
  WriteField(r->TotalAcres, "100");
  CenterPivotResults with;
  EXPECT_TRUE(ComputeCenterPivot(*r, with, {}).Ok());
  // The 40 pi acres from the radii are used, not the 100 entered. A revolution is 2 pi x 1200 ft
  // at 10 ft a minute, which is 240 pi minutes or 4 pi hours.
  EXPECT_NEAR(with.CalculatedFlowRate, 40 * Pi * 453 * with.AverageDepth / (4 * Pi), 1e-3);

  // The end gun radius matters to the acres but not to the revolution, so the hours stay at 4 pi
  // and just the acreage changes to the 100 entered.
  WriteField(r->EndGunRadius, "");  // no acres: the estimate is used
  CenterPivotResults without;
  EXPECT_TRUE(ComputeCenterPivot(*r, without, {}).Ok());
  EXPECT_EQ(without.IrrigatedAcres, 0.0f);
  EXPECT_NEAR(without.CalculatedFlowRate, 100 * 453 * without.AverageDepth / (4 * Pi), 1e-3);
}

TEST(ComputeCenterPivot, MeasuredFlowWinsOverTheEstimate) {
  auto r = MinimalPivot({10, 20, 30});
  SetSystem(*r);
  WriteField(r->MeasuredFlowRate, "2000");
  CenterPivotResults res;
  EXPECT_TRUE(ComputeCenterPivot(*r, res, {}).Ok());
  EXPECT_NEAR(res.ApplicationEfficiency, res.CalculatedFlowRate / 2000, 1e-6);
}

TEST(ComputeCenterPivot, FlowAndEfficiencyFailSilently) {
  struct Case {
    const char* what;
    // Points into the record itself, so the record must stay alive and in place while the cases
    // are in use.
    char* field;
    const char* text;
  };
  auto r = MinimalPivot({10, 20, 30});
  // Blank seconds raise no warning in the data check, yet they leave the flow rate and the
  // efficiency at zero here. The other cases either divide by zero or hold a text that is not a
  // number.
  const Case cases[] = {
      {"blank seconds", r->TravelSpeedSeconds, ""},
      {"zero timer", r->PercentTimer, "0"},
      {"timer of a point alone", r->PercentTimer, "."},
      {"no time at all", r->TravelSpeedMinutes, "0"},
      {"standing tower", r->TravelSpeedFeet, "0"},
  };
  for (const Case& c : cases) {
    // Restores the field the previous case spoiled, so that each case tests one fault.
    SetSystem(*r);
    WriteFieldBytes(c.field, 20, c.text);
    CenterPivotResults res;
    MessageRecorder boxes;
    EXPECT_TRUE(ComputeCenterPivot(*r, res, boxes.Fn()).Ok());
    EXPECT_TRUE(boxes.Shown.empty()) << c.what;
    EXPECT_EQ(res.CalculatedFlowRate, 0.0f) << c.what;
    EXPECT_EQ(res.ApplicationEfficiency, 0.0f) << c.what;
    // The acres are worked out before the flow rate, so a failure there can't take them away.
    EXPECT_GT(res.IrrigatedAcres, 0.0f) << c.what;
  }
  SetSystem(*r);
  WriteField(r->EstFlowRate, "1,000");  // not a number: no efficiency, the flow rate stands
  CenterPivotResults res;
  EXPECT_TRUE(ComputeCenterPivot(*r, res, {}).Ok());
  EXPECT_GT(res.CalculatedFlowRate, 0.0f);
  EXPECT_EQ(res.ApplicationEfficiency, 0.0f);
}

TEST(ComputeCenterPivot, BlankTestsWriteTheTrimmedTextBack) {
  auto r = MinimalPivot({10, 20, 30});
  SetSystem(*r);
  std::memcpy(r->DistanceToTower, "  1200", 6);  // the rest stays blank
  // Clears the field first, so that zeros and not blanks follow the " 90". Both kinds of filling
  // must end up as blanks after the trimmed text.
  std::memset(r->TotalAcres, 0, sizeof r->TotalAcres);
  std::memcpy(r->TotalAcres, " 90", 3);
  CenterPivotResults res;
  EXPECT_TRUE(ComputeCenterPivot(*r, res, {}).Ok());
  EXPECT_EQ(StoredText(r->DistanceToTower), "1200" + std::string(16, ' '));
  EXPECT_EQ(StoredText(r->TotalAcres), "90" + std::string(18, ' '));
  EXPECT_EQ(StoredText(r->EstFlowRate), "1000" + std::string(16, ' '));
}

TEST(ComputeCenterPivot, ZeroDiameterShowsTheErrorAndKeepsEarlierSteps) {
  auto r = MinimalPivot({10, 20, 30});
  SetSystem(*r);
  CenterPivotResults res;
  EXPECT_TRUE(ComputeCenterPivot(*r, res, {}).Ok());
  // Makes sure the first run left real figures behind; without them the zeros expected below would
  // prove nothing.
  ASSERT_GT(res.ChristiansenCU, 0.0f);

  WriteField(r->GaugeDiameter, "0");
  MessageRecorder boxes;
  const RunStatus status = ComputeCenterPivot(*r, res, boxes.Fn());
  ASSERT_FALSE(status.Ok());
  EXPECT_EQ(status.Error().Number, 11);  // the failure the box shows
  ASSERT_EQ(boxes.Shown.size(), 1u);
  EXPECT_EQ(boxes.Shown[0].Title, "Error");
  // Lines in this box end in a bare carriage return, unlike the line breaks of the summary and the
  // data check.
  EXPECT_EQ(boxes.Shown[0].Text,
            "Sorry, an error occurred generating report...\rError Number: 11\r"
            "Error Description: Division by zero\rError Source: KODRA\r");
  EXPECT_EQ(boxes.Shown[0].Icon, MsgIcon::Critical);
  EXPECT_EQ(boxes.Shown[0].Buttons, MsgButtons::Ok);
  // The title and the count came before the failure; nothing of the
  // earlier computation is left in the steps after it.
  EXPECT_EQ(res.Title.substr(0, 12), "Center Pivot");
  EXPECT_EQ(res.GaugeCount, 3);
  // The footage needs no diameter, yet it is zero as well: the gauges are filled together or not
  // at all.
  EXPECT_EQ(res.Gauges[1].Depth, 0.0f);
  EXPECT_EQ(res.Gauges[1].Footage, 0.0f);
  EXPECT_EQ(res.AverageDepth, 0.0f);
  EXPECT_EQ(res.MaximumDepth, 0.0f);
  EXPECT_EQ(res.ChristiansenCU, 0.0f);
  EXPECT_EQ(res.HeermannHeinCU, 0.0f);
  EXPECT_EQ(res.LowQuarterDU, 0.0f);
  EXPECT_EQ(res.IrrigatedAcres, 0.0f);
  EXPECT_EQ(res.CalculatedFlowRate, 0.0f);
  EXPECT_EQ(res.ApplicationEfficiency, 0.0f);
}

// Results computed once before: a shorter test leaves none of the longer
// one's gauges, and a diameter that is not a number none of its own.
TEST(ComputeCenterPivot, ResultsUsedBeforeKeepNothingOfTheEarlierTest) {
  auto longer = MinimalPivot({10, 20, 30, 40, 50});
  SetSystem(*longer);
  CenterPivotResults res;
  ASSERT_TRUE(ComputeCenterPivot(*longer, res, {}).Ok());
  ASSERT_GT(res.Gauges[5].Depth, 0.0f);
  ASSERT_GT(res.IrrigatedAcres, 0.0f);

  auto shorter = MinimalPivot({10, 20, 30});
  // Succeeds although the system fields are blank: they leave their own figures at zero and are no
  // reason to fail.
  ASSERT_TRUE(ComputeCenterPivot(*shorter, res, {}).Ok());
  EXPECT_EQ(res.GaugeCount, 3);
  for (int i = 4; i <= MaxEntries; ++i) {
    // ASSERT stops at the first leftover; EXPECT could report hundreds of them.
    ASSERT_EQ(res.Gauges[i].Depth, 0.0f) << i;
    ASSERT_EQ(res.Gauges[i].Footage, 0.0f) << i;
  }
  EXPECT_EQ(res.IrrigatedAcres, 0.0f);  // the shorter test has no system

  WriteField(shorter->GaugeDiameter, "4in");
  MessageRecorder boxes;
  EXPECT_FALSE(ComputeCenterPivot(*shorter, res, boxes.Fn()).Ok());
  EXPECT_EQ(res.Title.substr(0, 12), "Center Pivot");
  EXPECT_EQ(res.Title.size(), CenterPivotTitleWidth);
  // Starts at slot 0, which no gauge uses, so the whole array is seen to be cleared, including the
  // slots the run before had filled.
  for (int i = 0; i <= MaxEntries; ++i) ASSERT_EQ(res.Gauges[i].Number, 0.0f) << i;
  EXPECT_EQ(res.AverageDepth, 0.0f);
  EXPECT_EQ(res.ChristiansenCU, 0.0f);
}

TEST(ComputeCenterPivot, EachFailingStepKeepsTheStepsBeforeIt) {
  // One recorder serves all five blocks, and the checks at the end pick the boxes by position. A
  // block added or moved here shifts those indexes.
  MessageRecorder boxes;
  {  // a diameter that is not a number
    auto r = MinimalPivot({10, 20, 30});
    WriteField(r->GaugeDiameter, "4in");
    CenterPivotResults res;
    EXPECT_FALSE(ComputeCenterPivot(*r, res, boxes.Fn()).Ok());
    EXPECT_EQ(res.GaugeCount, 3);
    EXPECT_EQ(res.AverageDepth, 0.0f);
  }
  {  // no gauges: the average divides by zero
    auto r = MinimalPivot({});
    CenterPivotResults res;
    EXPECT_FALSE(ComputeCenterPivot(*r, res, boxes.Fn()).Ok());
    EXPECT_EQ(res.GaugeCount, 0);
    EXPECT_EQ(res.MaximumDepth, 0.0f);
  }
  {  // depths summing to zero: the Christiansen CU divides by zero
    auto r = MinimalPivot({5, -5});
    CenterPivotResults res;
    EXPECT_FALSE(ComputeCenterPivot(*r, res, boxes.Fn()).Ok());
    EXPECT_EQ(res.GaugeCount, 2);
    // The maximum was found before the failing step and stays. A negative volume is not zero, so
    // it counts as a gauge.
    EXPECT_EQ(res.MaximumDepth, res.Gauges[1].Depth);
    EXPECT_EQ(res.ChristiansenCU, 0.0f);
  }
  {  // every footage zero: Heermann and Hein fails, the steps before stand
    auto r = MinimalPivot({10, 20, 30});
    // With every footage zero the weights add up to zero, so the weighted mean has nothing to
    // divide by. The other two uniformity figures don't use footage and are already in place.
    samples::SetVolumes(*r, {10, 20, 30}, 0, 0);
    SetSystem(*r);
    CenterPivotResults res;
    EXPECT_FALSE(ComputeCenterPivot(*r, res, boxes.Fn()).Ok());
    EXPECT_NEAR(res.ChristiansenCU, 66.6667, 1e-4);
    EXPECT_NEAR(res.LowQuarterDU, 50, 1e-4);
    EXPECT_EQ(res.HeermannHeinCU, 0.0f);
    EXPECT_EQ(res.IrrigatedAcres, 0.0f);
    EXPECT_EQ(res.CalculatedFlowRate, 0.0f);  // not reached
  }
  {  // a radius that is not a number: every uniformity figure stands
    auto r = MinimalPivot({10, 20, 30});
    SetSystem(*r);
    // The second character is the letter O. A bad text in a radius is reported, whereas one in a
    // travel speed field silently costs the flow rate.
    WriteField(r->LengthOverhang, "6O");
    CenterPivotResults res;
    EXPECT_FALSE(ComputeCenterPivot(*r, res, boxes.Fn()).Ok());
    EXPECT_NEAR(res.HeermannHeinCU, 67.2515, 1e-4);
    EXPECT_EQ(res.IrrigatedAcres, 0.0f);
    EXPECT_EQ(res.CalculatedFlowRate, 0.0f);
  }
  ASSERT_EQ(boxes.Shown.size(), 5u);
  EXPECT_NE(boxes.Shown[0].Text.find("Error Number: 13\rError Description: Type mismatch\r"),
            std::string::npos);
  // Boxes 1 to 3 are the divisions by zero; the first and the last come from texts that are not
  // numbers.
  for (int i = 1; i <= 3; ++i) {
    EXPECT_NE(boxes.Shown[i].Text.find("Error Number: 11\r"), std::string::npos) << i;
  }
  EXPECT_NE(boxes.Shown[4].Text.find("Error Number: 13\r"), std::string::npos);
}

TEST(ComputeCenterPivot, BytesTheProgramNeverWritesTakeTheErrorPath) {
  MessageRecorder boxes;
  {
    auto r = MinimalPivot({10, std::numeric_limits<float>::quiet_NaN(), 30});
    CenterPivotResults res;
    EXPECT_FALSE(ComputeCenterPivot(*r, res, boxes.Fn()).Ok());
    EXPECT_EQ(res.AverageDepth, 0.0f);
    // All or nothing: the gauges before and after the failing one are zero.
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(res.Gauges[i].Depth, 0.0f) << i;
      EXPECT_EQ(res.Gauges[i].Footage, 0.0f) << i;
      EXPECT_EQ(res.Gauges[i].Number, 0.0f) << i;
    }
  }
  {
    auto r = MinimalPivot({10, std::numeric_limits<float>::infinity(), 30});
    CenterPivotResults res;
    EXPECT_FALSE(ComputeCenterPivot(*r, res, boxes.Fn()).Ok());
  }
  {
    auto r = MinimalPivot({10, 20, 30});
    // A bad footage passes through the depth steps unnoticed and first does harm in the Heermann
    // and Hein figure, the one weighted by footage.
    r->Gauges[2].Footage = std::numeric_limits<float>::quiet_NaN();
    CenterPivotResults res;
    EXPECT_FALSE(ComputeCenterPivot(*r, res, boxes.Fn()).Ok());
    EXPECT_GT(res.ChristiansenCU, 0.0f);
    EXPECT_EQ(res.HeermannHeinCU, 0.0f);
  }
  {
    auto r = MinimalPivot({10, 20, 30});
    // Fills the whole field, so there is neither a number nor a zero to end the text.
    std::memset(r->GaugeDiameter, 0xFF, sizeof r->GaugeDiameter);
    CenterPivotResults res;
    EXPECT_FALSE(ComputeCenterPivot(*r, res, boxes.Fn()).Ok());
  }
  {
    auto r = MinimalPivot({10, 20, 30});
    // This volume still fits a float, whose limit is about 3.4e38. Over so small an opening it
    // becomes a depth of about 1.5e44 inches, which must be reported as an overflow and not stored
    // as infinity.
    r->Gauges[1].Volume = 3e38f;
    WriteField(r->GaugeDiameter, "0.001");  // a depth no float holds
    CenterPivotResults res;
    EXPECT_FALSE(ComputeCenterPivot(*r, res, boxes.Fn()).Ok());
    EXPECT_NE(boxes.Shown.back().Text.find("Error Description: Overflow\r"), std::string::npos);
  }
  ASSERT_EQ(boxes.Shown.size(), 5u);
  for (const auto& shown : boxes.Shown) EXPECT_EQ(shown.Title, "Error");
}

TEST(ApplicationRateAtLastTower, FlowOverTheWettedBand) {
  auto r = MinimalPivot({10, 20, 30});
  SetSystem(*r);  // 1000 GPM estimated, 1200 + 60 ft, 50 ft sprinkler radius
  ASSERT_TRUE(ApplicationRateAtLastTower(*r).has_value());
  // The band is 1260 ft, the tower distance plus the overhang, times the 50 ft radius. That makes
  // about 1.94 with the estimated flow and about 1.56 with the measured 800 below.
  EXPECT_NEAR(*ApplicationRateAtLastTower(*r), 1000 * 122.5 / (1260.0 * 50), 1e-12);
  WriteField(r->MeasuredFlowRate, "800");
  EXPECT_NEAR(*ApplicationRateAtLastTower(*r), 800 * 122.5 / (1260.0 * 50), 1e-12);

  struct Case {
    const char* what;
    char* field;
    const char* text;
  };
  // In the last case the measured flow is 0 while the estimate is still 1000. A measured flow that
  // has been entered wins even when it is zero, so there is no rate.
  const Case unavailable[] = {
      {"no overhang", r->LengthOverhang, ""},
      {"no sprinkler radius", r->RadiusLastSprinkler, "  "},
      {"a point alone", r->DistanceToTower, "."},
      {"zero radius", r->RadiusLastSprinkler, "0"},
      {"zero flow", r->MeasuredFlowRate, "0"},
  };
  for (const Case& c : unavailable) {
    SetSystem(*r);
    // SetSystem leaves the measured flow alone, so it has to be set again in each round, before
    // the case overwrites its field.
    WriteField(r->MeasuredFlowRate, "800");
    WriteFieldBytes(c.field, 20, c.text);
    EXPECT_FALSE(ApplicationRateAtLastTower(*r).has_value()) << c.what;
  }
  SetSystem(*r);
  WriteField(r->EstFlowRate, "");
  WriteField(r->MeasuredFlowRate, "");
  EXPECT_FALSE(ApplicationRateAtLastTower(*r).has_value());
}

TEST(PercentTimerChart, TenRowsFromTheTimedRun) {
  auto r = EmptyPivot();
  SetSystem(*r);  // 2 pi hours a revolution at 100 %
  CenterPivotResults res;
  // The chart takes just the average depth from the results. At the 50 % setting 0.5 inches fell,
  // so the full setting applies half of that, 0.25.
  res.AverageDepth = 0.5f;
  auto chart = PercentTimerChart(*r, res);
  ASSERT_TRUE(chart.has_value());
  const auto& rows = *chart;
  EXPECT_EQ(rows[0].Timer, 100);
  EXPECT_DOUBLE_EQ(rows[0].Inches, 0.25);
  EXPECT_NEAR(rows[0].Hours, 2 * Pi, 1e-9);  // not rounded
  // Each row divides the 100 % figures by its own setting and rounds to two decimals: 0.25 / 0.9
  // inches and 2 pi / 0.9 hours here.
  EXPECT_EQ(rows[1].Timer, 90);
  EXPECT_DOUBLE_EQ(rows[1].Inches, 0.28);  // 0.2778
  EXPECT_DOUBLE_EQ(rows[1].Hours, 6.98);   // 6.9813
  EXPECT_EQ(rows[9].Timer, 10);
  EXPECT_DOUBLE_EQ(rows[9].Inches, 2.5);
  EXPECT_DOUBLE_EQ(rows[9].Hours, 62.83);
}

TEST(PercentTimerChart, RoundsHalvesToEven) {
  auto r = EmptyPivot();
  SetSystem(*r);
  WriteField(r->PercentTimer, "25");
  CenterPivotResults res;
  res.AverageDepth = 0.125f;  // rounds to 0.12, so 100 % applies 0.03
  auto chart = PercentTimerChart(*r, res);
  ASSERT_TRUE(chart.has_value());
  EXPECT_DOUBLE_EQ((*chart)[0].Inches, 0.03);
  // Shows that the depth is rounded before it is scaled. The unrounded 0.125 would give 0.03125 at
  // 100 % and 0.15625 at 20 %, which would show as 0.16.
  EXPECT_DOUBLE_EQ((*chart)[8].Inches, 0.15);  // 20 %: 0.03 / 0.2 = 0.15
  res.AverageDepth = 0.25f;                    // 100 % applies 0.0625
  chart = PercentTimerChart(*r, res);
  // The tie goes to the even digit; rounding halves up would give 0.13. The depths in this test
  // are exact in binary, so the ties are real ones.
  EXPECT_DOUBLE_EQ((*chart)[5].Inches, 0.12);  // 50 %: 0.125
}

TEST(PercentTimerChart, MissingOrBrokenFieldsGiveNoChart) {
  auto r = EmptyPivot();
  CenterPivotResults res;
  res.AverageDepth = 0.5f;
  struct Case {
    const char* what;
    char* field;
    const char* text;
  };
  const Case cases[] = {
      {"no timer", r->PercentTimer, ""},
      {"no tower", r->DistanceToTower, ""},
      {"no feet", r->TravelSpeedFeet, ""},
      {"no minutes", r->TravelSpeedMinutes, ""},
      {"blank seconds", r->TravelSpeedSeconds, ""},
      {"timer of two points", r->PercentTimer, "5.0."},
      {"zero timer", r->PercentTimer, "0"},
  };
  for (const Case& c : cases) {
    SetSystem(*r);
    WriteFieldBytes(c.field, 20, c.text);
    EXPECT_FALSE(PercentTimerChart(*r, res).has_value()) << c.what;
  }
  SetSystem(*r);
  WriteField(r->TravelSpeedSeconds, "30");  // seconds count though they are not tested
  auto chart = PercentTimerChart(*r, res);
  ASSERT_TRUE(chart.has_value());
  // The same 10 ft now take 1.5 minutes instead of 1, so a revolution takes 1.5 times as long.
  EXPECT_NEAR((*chart)[0].Hours, 2 * Pi * 1.5, 1e-9);
}

}  // namespace
}  // namespace kodra
