#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "analysis/centerpivot/CenterPivotHeader.h"
#include "analysis/centerpivot/CenterPivotReport.h"
#include "analysis/centerpivot/CenterPivotResultsText.h"
#include "samples/SampleRecords.h"
#include "support/TestSupport.h"

namespace kodra {
namespace {

using testing::Written;

using namespace samples;
using testing::MessageRecorder;
using testing::StoredText;

const std::string Rule80 = std::string(80, '=') + "\r\n";

bool Contains(const std::string& text, const std::string& piece) {
  return text.find(piece) != std::string::npos;
}

TEST(BuildCenterPivotReport, ErrorsStopTheReport) {
  auto r = EmptyPivot();
  MessageRecorder boxes;
  const CenterPivotReport built = BuildCenterPivotReport(*r, UserRecord{}, {"x.cpd"}, boxes.Fn());
  const ReportText& report = built.Report;
  EXPECT_EQ(report.Outcome, ReportOutcome::StoppedByCheck);
  EXPECT_FALSE(report.Created());
  EXPECT_EQ(report.Text, "Errors in data file - report not created.");
  EXPECT_TRUE(report.Marks.empty());
  ASSERT_EQ(boxes.Shown.size(), 2u);
  EXPECT_EQ(boxes.Shown[0].Title, "Errors in Data");
  EXPECT_EQ(boxes.Shown[1].Title, "Possible Errors in Data");
  EXPECT_EQ(built.Results.GaugeCount, 0);  // nothing computed
  EXPECT_TRUE(built.Computation.Ok());
}

TEST(BuildCenterPivotReport, WarningsDoNotStopTheReport) {
  auto r = MinimalPivot({10, 10, 12});
  MessageRecorder boxes;
  const CenterPivotReport built = BuildCenterPivotReport(*r, UserRecord{}, {"x.cpd"}, boxes.Fn());
  const ReportText& report = built.Report;
  EXPECT_EQ(report.Outcome, ReportOutcome::Built);
  EXPECT_TRUE(built.Computation.Ok());
  EXPECT_EQ(built.Results.GaugeCount, 3);
  ASSERT_EQ(boxes.Shown.size(), 1u);
  EXPECT_EQ(boxes.Shown[0].Title, "Possible Errors in Data");
  EXPECT_EQ(report.Marks.size(), 3u);
  EXPECT_TRUE(Contains(report.Text, "Data and Graph Summary"));
  EXPECT_FALSE(Contains(report.Text, "Percent Timer Analysis"));
  EXPECT_FALSE(Contains(report.Text, "System Timer Setting:"));
}

TEST(BuildCenterPivotReport, FailedComputationStillWritesTheReport) {
  auto r = MinimalPivot({10, 10, 12});
  SetSystem(*r);
  WriteField(r->GaugeDiameter, "0");
  MessageRecorder boxes;
  const CenterPivotReport built = BuildCenterPivotReport(*r, UserRecord{}, {"x.cpd"}, boxes.Fn());
  const ReportText& report = built.Report;
  ASSERT_EQ(boxes.Shown.size(), 1u);
  EXPECT_EQ(boxes.Shown[0].Title, "Error");
  ASSERT_FALSE(built.Computation.Ok());
  EXPECT_EQ(built.Computation.Error().Description, "Division by zero");
  EXPECT_EQ(report.Outcome, ReportOutcome::Built);
  EXPECT_TRUE(Contains(report.Text, "Average Depth:           0.00 inches\r\n"));
  EXPECT_FALSE(Contains(report.Text, "Data and Graph Summary"));  // no depth to scale
  EXPECT_TRUE(report.Marks.empty());
  EXPECT_TRUE(Contains(report.Text, "Other Comments / Recomendations:"));
}

TEST(AppendCenterPivotHeader, TitleDateFileAndTwoColumns) {
  auto r = EmptyPivot();
  WriteField(r->DateOfTest, " 7/14/2023 ");
  WriteField(r->ClientName, "Ann Client");
  WriteField(r->FarmName, "Far Farm");
  WriteField(r->ClientCity, "Lincoln");
  WriteField(r->ClientState, "NE");
  WriteField(r->ClientCounty, "Lancaster");
  UserRecord user{};
  WriteField(user.UserName, "Ivan Consultant");
  WriteField(user.EMail, "ivan@example.com");
  CenterPivotResults results;
  results.Title =
      std::string("Center Pivot Water Application Uniformity Test") + std::string(34, ' ');
  const std::string text =
      Written(AppendCenterPivotHeader, *r, results, user, "  C:\\Data\\f.cpd ");
  const std::string left = std::string(38, ' ');
  EXPECT_EQ(text, "\r\n" + std::string(17, ' ') + "Center Pivot Water Application Uniformity Test" +
                      std::string(17, ' ') + "\r\n" + Rule80 + "Date of Test: 7/14/2023" +
                      std::string(9, ' ') + "\r\nFile Name:C:\\Data\\f.cpd\r\n" + Rule80 +
                      "Test Conducted For:" + std::string(19, ' ') +
                      "For Further Information Contact:\r\n" + "Ann Client" + std::string(28, ' ') +
                      "Ivan Consultant\r\n" + "Far Farm" + std::string(30, ' ') + "\r\n" + left +
                      "\r\n" + "Lincoln, NE" + std::string(27, ' ') + "\r\n" + "Lancaster County" +
                      std::string(22, ' ') + "E-Mail: ivan@example.com\r\n" + left + "\r\n" +
                      Rule80);
  // An empty city, state and zip leave only the comma; the county's blank goes too.
  auto empty = EmptyPivot();
  EXPECT_TRUE(Contains(Written(AppendCenterPivotHeader, *empty, results, user, ""),
                       "\r\n," + std::string(37, ' ') + "\r\nCounty" + std::string(32, ' ') +
                           "E-Mail: ivan@example.com\r\n"));
}

TEST(AppendFieldInformation, TenPercentAcresLine) {
  const std::string warning =
      "Calculated acres is more/less than 10% of estimated acres which could cause errors in "
      "data output.\r\n";
  struct Case {
    const char* estimate;
    float irrigated;
    bool warned;
  };
  const Case cases[] = {{"100", 111, true}, {"100", 110, false}, {"100", 90, false},
                        {"100", 89, true},  {"", 111, false},    {"0", 111, false}};
  for (const Case& c : cases) {
    auto r = EmptyPivot();
    WriteField(r->TotalAcres, c.estimate);
    CenterPivotResults results;
    results.IrrigatedAcres = c.irrigated;
    EXPECT_EQ(Contains(Written(AppendFieldInformation, *r, results), warning), c.warned)
        << c.estimate << " " << c.irrigated;
  }
  auto r = EmptyPivot();
  WriteField(r->TotalAcres, "1234.5");
  CenterPivotResults results;
  results.IrrigatedAcres = 1300;
  EXPECT_EQ(Written(AppendFieldInformation, *r, results),
            "Field Information\r\nEstimated Acres: 1,235\r\nIrrigated Acres: 1,300\r\n"
            "Soil Type: \r\nSoil Slope: \r\nCommon Tillage: \r\n" +
                Rule80);
}

TEST(AppendFieldInformation, ComboPromptsAreLeftOutAndBadAcresToo) {
  auto r = EmptyPivot();
  SetNewRecordDefaults(*r);
  WriteField(r->FieldName, "North 40");
  WriteField(r->TotalAcres, ".");
  WriteField(r->Crops, "Corn");
  WriteField(r->FieldComments, " Sandy hill ");
  const std::string text = Written(AppendFieldInformation, *r, CenterPivotResults{});
  EXPECT_EQ(text,
            "Field Information\r\nField Name:      North 40\r\nPredominate Crops: Corn\r\n"
            "Comments (field): Sandy hill\r\n" +
                Rule80);
}

TEST(AppendSystemInformation, ItemsOnlyWhenGiven) {
  auto r = EmptyPivot();
  SetNewRecordDefaults(*r);
  WriteField(r->SystemAge, "5");  // one character: left out
  // The operating time is not compared with its prompt, only its length counts.
  EXPECT_EQ(Written(AppendSystemInformation, *r),
            "System Information\r\nOperation Times: Choose Operating Time\r\n" + Rule80);

  WriteField(r->SystemManufacturer, "Valley");
  WriteField(r->TypeSprinkler, "Spray 180\xB0");
  WriteField(r->SystemAge, "12");
  WriteField(r->DistanceToTower, "1250");
  WriteField(r->LengthOverhang, "45.5");
  WriteField(r->EstFlowRate, "800");
  WriteField(r->EstimatedPressure, "30");
  WriteField(r->MeasuredFlowRate, "780");
  WriteField(r->MeasuredPressure, "28");
  WriteField(r->OperatingTimes, "Day and Night");
  EXPECT_EQ(Written(AppendSystemInformation, *r),
            "System Information\r\nSystem Manufacturer: Valley\r\nType Sprinkler: Spray 180\xB0\r\n"
            "System Age: 12\r\nSystem Length 1,296\r\nEstimated Flow Rate: 800\r\n"
            "Estimated Pressure: 30\r\nMeasured Flow Rate:  780\r\nMeasured Pressure:  28\r\n"
            "Operation Times: Day and Night\r\n" +
                Rule80);

  WriteField(r->LengthOverhang, "4.5.");  // not a number: no length line, no message
  EXPECT_FALSE(Contains(Written(AppendSystemInformation, *r), "System Length"));
}

TEST(AppendResults, FiguresAndTheirLabels) {
  auto r = EmptyPivot();
  WriteField(r->PercentTimer, "45");
  CenterPivotResults results;
  results.AverageDepth = 0.456f;
  results.CalculatedFlowRate = 0.5f;
  results.ApplicationEfficiency = 0.85f;
  results.ChristiansenCU = 85.5f;
  results.HeermannHeinCU = 5;
  results.LowQuarterDU = 100;
  EXPECT_EQ(Written(AppendResults, *r, results),
            "Average Depth:           0.46 inches\r\n"
            "System Timer Setting:    45%\r\n"
            "Calculated Flow Rate:           .50 GPM\r\n"
            "Water Application Efficiency:   85.00%\r\n"
            "\r\nCooeficients of Uniformity\r\n"
            "Christiansen Method       CU = 86%\r\n"
            "Heermann and Hein Method  CU = 05%\r\n"
            "Low Quarter Distribution  CU = 100%\r\n" +
                Rule80);

  SetSystem(*r);  // the application rate becomes available
  WriteField(r->PercentTimer, "");
  results.CalculatedFlowRate = 0;
  results.ApplicationEfficiency = 0;
  const std::string text = Written(AppendResults, *r, results);
  EXPECT_EQ(text.substr(0, text.find("\r\n\r\n")),
            "Average Depth:           0.46 inches\r\n"
            "Application Rate at Last Tower: 1.94");  // 1000 x 122.5 / (1260 x 50)

  WriteField(r->PercentTimer, "..");
  EXPECT_FALSE(Contains(Written(AppendResults, *r, results), "System Timer Setting"));
}

TEST(PercentTimerAnalysis, TableOfTenSettings) {
  auto r = EmptyPivot();
  SetSystem(*r);  // 2 pi hours a revolution at 100 %
  CenterPivotResults results;
  results.AverageDepth = 0.5f;
  ReportText report;
  PercentTimerAnalysis(report, *r, results);
  auto cell = [](const std::string& t, int width = 25) {
    const int d = width - static_cast<int>(t.size());
    return std::string((d + 1) / 2, ' ') + t + std::string(d / 2, ' ');
  };
  std::string expected = "Percent Timer Analysis\r\n\r\n";
  expected += cell("Timer") + cell("Average") + cell("Time For") + "\r\n";
  expected += cell("Setting") + cell("Inches") + cell("Full Circle") + "\r\n";
  expected += cell("Percent") + cell("Applied") + cell("Hours") + "\r\n";
  expected += cell("============") + cell("============") + cell("============") + "\r\n";
  const char* rows[][3] = {{"100", "0.25", "6.28"}, {"90", "0.28", "6.98"},
                           {"80", "0.31", "7.85"},  {"70", "0.36", "8.98"},
                           {"60", "0.42", "10.47"}, {"50", "0.50", "12.57"},
                           {"40", "0.62", "15.71"}, {"30", "0.83", "20.94"},  // 0.625: to even
                           {"20", "1.25", "31.42"}, {"10", "2.50", "62.83"}};
  for (const auto& row : rows) expected += cell(row[0]) + cell(row[1]) + cell(row[2], 24) + "\r\n";
  expected += Rule80;
  EXPECT_EQ(report.Text, expected);

  WriteField(r->TravelSpeedFeet, "");
  ReportText none;
  PercentTimerAnalysis(none, *r, results);
  EXPECT_EQ(none.Text, "");
}

TEST(AppendUniformityAnalysis, SentencesFollowTheFigures) {
  CenterPivotResults results;
  results.ChristiansenCU = 80;  // exactly 80: the "above" sentence
  results.LowQuarterDU = 72.4f;
  std::string text = Written(AppendUniformityAnalysis, results);
  EXPECT_TRUE(Contains(text,
                       "Your Christensen uniformity coefficient is 80%. Since your "
                       "coefficient is above 80% no specific recommendations for "
                       "improvement are being made. \r\n\r\nIf there are"));
  EXPECT_TRUE(Contains(text, "lowest 25% of the data was 72% of the average amount"));
  EXPECT_FALSE(Contains(text, "Water Application Efficiency"));
  EXPECT_EQ(text.substr(0, 22), "Uniformity Analysis:\r\n");
  const std::string end = "uniformity.\r\n\r\n" + Rule80;
  EXPECT_EQ(text.substr(text.size() - end.size()), end);

  results.ChristiansenCU = 79.6f;  // shows as 80% but lies below 80
  results.ApplicationEfficiency = 0.85f;
  text = Written(AppendUniformityAnalysis, results);
  EXPECT_TRUE(Contains(text, "coefficient is 80%. Since your coefficient is below 80% measures"));
  EXPECT_TRUE(Contains(text, "new sprinkler package. \r\n\r\n"));
  EXPECT_TRUE(Contains(text,
                       "Your WAE of 85.% indicates that improvements are not necessarily "
                       "indicated.\r\n\r\n" +
                           Rule80));

  results.ApplicationEfficiency = 0.7999f;
  EXPECT_TRUE(Contains(Written(AppendUniformityAnalysis, results),
                       "Your WAE of 79.99% indicates that improvements are indicated. To find "
                       "out what specific recomendation(s) you might consider to improve the "
                       "WAE for this system you should contact an irrigation dealer/consultant "
                       "familiar with the management and design of irrigation systems.\r\n\r\n"));
}

TEST(AppendOtherComments, WholeFieldWithItsPadding) {
  auto r = EmptyPivot();
  EXPECT_EQ(Written(AppendOtherComments, *r),
            "Other Comments / Recomendations:\r\n\r\n\r\n" + Rule80);
  WriteField(r->OtherComments, "Replace nozzles.");
  EXPECT_EQ(Written(AppendOtherComments, *r),
            "Other Comments / Recomendations:\r\nReplace nozzles." + std::string(2000 - 16, ' ') +
                "\r\n\r\n" + Rule80);
}

}  // namespace
}  // namespace kodra
