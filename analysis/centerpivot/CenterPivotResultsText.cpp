#include "analysis/centerpivot/CenterPivotResultsText.h"

#include "analysis/centerpivot/ApplicationRate.h"
#include "analysis/centerpivot/PercentTimerChart.h"
#include "analysis/common/SingleFloat.h"
#include "analysis/reporttext/Format.h"
#include "analysis/reporttext/Narrative.h"
#include "records/FieldText.h"
#include "text/Numbers.h"
#include "text/TextHelpers.h"

namespace kodra {
namespace {

constexpr std::int16_t TimerColumn = 25;

std::string Cells(std::string_view a, std::string_view b, std::string_view c,
                  std::int16_t lastWidth = TimerColumn) {
  return Justify(a, TimerColumn, Align::Centre) + Justify(b, TimerColumn, Align::Centre) +
         Justify(c, lastWidth, Align::Centre);
}

}  // namespace

std::string ApplicationRateText(CenterPivotRecord& record) {
  const std::optional<double> rate = ApplicationRateAtLastTower(record);
  if (!rate) return {};
  return "Application Rate at Last Tower: " + Format(*rate, "0.00") + std::string(CRLF);
}

std::string ResultsText(CenterPivotRecord& record, const CenterPivotResults& results) {
  std::string text;
  AppendLine(text, "Average Depth:           " + Format(results.AverageDepth, "0.00") + " inches");
  if (!TestBlank(record.PercentTimer)) {
    const Converted<double> timer = ToNumber(ReadField(record.PercentTimer));
    if (timer.Ok()) AppendLine(text, "System Timer Setting:    " + Format(timer.Value, "##") + "%");
  }
  if (results.CalculatedFlowRate > 0) {
    AppendLine(text, "Calculated Flow Rate:           " +
                         Format(results.CalculatedFlowRate, "#,###.00") + " GPM");
  }
  if (results.ApplicationEfficiency > 0) {
    AppendLine(text, "Water Application Efficiency:   " +
                         Format(results.ApplicationEfficiency * 100.0, "##.00") + "%");
  }
  text += ApplicationRateText(record);
  AppendLine(text, "");
  AppendLine(text, "Cooeficients of Uniformity");
  AppendLine(text, "Christiansen Method       CU = " + Format(results.ChristiansenCU, "00") + "%");
  AppendLine(text, "Heermann and Hein Method  CU = " + Format(results.HeermannHeinCU, "00") + "%");
  AppendLine(text, "Low Quarter Distribution  CU = " + Format(results.LowQuarterDU, "00") + "%");
  text += Rule();
  return text;
}

void PercentTimerAnalysis(ReportText& report, CenterPivotRecord& record,
                          const CenterPivotResults& results) {
  const std::optional<PercentTimerRows> chart = PercentTimerChart(record, results);
  if (!chart) return;
  report.Line("Percent Timer Analysis");
  report.Line();
  report.Line(Cells("Timer", "Average", "Time For"));
  report.Line(Cells("Setting", "Inches", "Full Circle"));
  report.Line(Cells("Percent", "Applied", "Hours"));
  report.Line(Cells("============", "============", "============"));
  for (const PercentTimerRow& row : *chart) {
    report.Line(Cells(Format(row.Timer, "###"), Format(row.Inches, "0.00"),
                      Format(row.Hours, "##0.00"), 24));
  }
  report.Add(Rule());
}

std::string UniformityAnalysisText(const CenterPivotResults& results) {
  const std::string paragraphEnd = std::string(CRLF) + std::string(CRLF);
  std::string text;
  AppendLine(text, "Uniformity Analysis:");

  text +=
      "The degree of uniform water delivery is indicated by the "
      "coefficient(s) of uniformity. The Christensen uniformity is the "
      "simplest expression to calculate. An acceptable uniformity "
      "coefficient is one greater than 80%. Your Christensen uniformity "
      "coefficient is ";
  text += Format(results.ChristiansenCU / 100.0, "00%") + ". ";
  if (results.ChristiansenCU < 80) {
    text +=
        "Since your coefficient is below 80% measures should be taken "
        "to improve the water delivery. In many cases a uniformity "
        "below 80% is indicative of a worn sprinkler package. "
        "Unless there are specific points in the field that need "
        "attention you might consider installing a new sprinkler "
        "package. ";
  } else {
    text +=
        "Since your coefficient is above 80% no specific "
        "recommendations for improvement are being made. ";
  }
  text += paragraphEnd;

  text += ColouredPointsParagraph();
  text += paragraphEnd;

  text += LowQuarterParagraph(results.LowQuarterDU);
  text += paragraphEnd;

  if (results.ApplicationEfficiency > 0) {
    const double percent = results.ApplicationEfficiency * 100.0;
    text +=
        "The Water Application Efficiency (WAE) is an indication "
        "of how much of the water pumped is actually getting "
        "to the crop. WAE varies depending on the type sprinkler package, "
        "time of day, and prevailing weather (wind) conditions. A WAE "
        "greater than 80% is desirable. Your WAE of ";
    text += Format(percent, "##.##") + "% indicates that ";
    if (RoundToSingle(percent) < 80) {
      text +=
          "improvements are indicated. To find out what specific "
          "recomendation(s) you might consider to improve the "
          "WAE for this system you should contact an irrigation "
          "dealer/consultant familiar with the "
          "management and design of irrigation systems.";
    } else {
      text += "improvements are not necessarily indicated.";
    }
    text += paragraphEnd;
  }
  text += Rule();
  return text;
}

std::string OtherCommentsText(const CenterPivotRecord& record) {
  std::string text;
  AppendLine(text, "Other Comments / Recomendations:");
  text += StoredField(record.OtherComments);
  text += CRLF;
  text += CRLF;
  text += Rule();
  return text;
}

}  // namespace kodra
