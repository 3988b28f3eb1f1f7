#include "analysis/centerpivot/CenterPivotResultsText.h"

#include <array>
#include <cstring>
#include <string_view>

#include "analysis/centerpivot/ApplicationRate.h"
#include "analysis/centerpivot/PercentTimerChart.h"
#include "analysis/common/SingleFloat.h"
#include "analysis/reporttext/Format.h"
#include "analysis/reporttext/Narrative.h"
#include "analysis/reporttext/UniformityLines.h"
#include "records/FieldText.h"
#include "text/Numbers.h"
#include "text/TextHelpers.h"

namespace kodra {
namespace {

constexpr std::int16_t TimerColumn = 25;
constexpr NumberPattern TwoDecimals("0.00");
constexpr NumberPattern Whole("##");
constexpr NumberPattern Gpm("#,###.00");
constexpr NumberPattern Efficiency("##.00");
constexpr NumberPattern WholePercent("00%");
constexpr NumberPattern Timer("###");
constexpr NumberPattern Hours("##0.00");
constexpr NumberPattern UpToTwoDecimals("##.##");

// The timer table: three columns, each row laid out in blanks on the stack
// and appended at once.
constexpr std::size_t TimerRowLength = 3 * TimerColumn + 2;

// The four rows of its heading, each word centred in its column as
// PutJustified centres it, put together when the program is built.
constexpr std::size_t TimerHeadingRows = 4;
constexpr std::array<char, TimerHeadingRows* TimerRowLength> TimerHeading = [] {
  constexpr std::string_view Words[TimerHeadingRows][3] = {
      {"Timer", "Average", "Time For"},
      {"Setting", "Inches", "Full Circle"},
      {"Percent", "Applied", "Hours"},
      {"============", "============", "============"},
  };
  std::array<char, TimerHeadingRows * TimerRowLength> heading{};
  for (char& c : heading) c = ' ';
  for (std::size_t r = 0; r < TimerHeadingRows; ++r) {
    char* const row = heading.data() + r * TimerRowLength;
    for (std::size_t k = 0; k < 3; ++k) {
      const std::string_view word = Words[r][k];
      const std::size_t at = k * TimerColumn + (TimerColumn - word.size() + 1) / 2;
      for (std::size_t i = 0; i < word.size(); ++i) row[at + i] = word[i];
    }
    row[TimerRowLength - 2] = '\r';
    row[TimerRowLength - 1] = '\n';
  }
  return heading;
}();

// One row of figures, each centred in its column (the last one 24 wide).
void FigureCells(std::string& text, std::string_view a, std::string_view b, std::string_view c) {
  constexpr std::size_t Width = TimerColumn;
  constexpr std::size_t Last = TimerColumn - 1;
  char row[TimerRowLength];
  std::memset(row, ' ', sizeof row);
  PutCentredWord(row, a, Width);
  PutCentredWord(row + Width, b, Width);
  PutCentredWord(row + 2 * Width, c, Last);
  row[2 * Width + Last] = '\r';
  row[2 * Width + Last + 1] = '\n';
  text.append(row, 2 * Width + Last + 2);
}

void AppendParagraphEnd(std::string& text) {
  text += CRLF;
  text += CRLF;
}

}  // namespace

void AppendResults(std::string& text, CenterPivotRecord& record,
                   const CenterPivotResults& results) {
  AppendLine(text, "Average Depth:           ", FormattedNumber(results.AverageDepth, TwoDecimals),
             " inches");
  const std::string_view timerText = TakeFieldView(record.PercentTimer);
  if (!timerText.empty()) {
    const Converted<double> timer = ToNumber(timerText);
    if (timer.Ok()) {
      AppendLine(text, "System Timer Setting:    ", FormattedNumber(timer.Value, Whole), "%");
    }
  }
  if (results.CalculatedFlowRate > 0) {
    AppendLine(text,
               "Calculated Flow Rate:           ", FormattedNumber(results.CalculatedFlowRate, Gpm),
               " GPM");
  }
  if (results.ApplicationEfficiency > 0) {
    AppendLine(text, "Water Application Efficiency:   ",
               FormattedNumber(results.ApplicationEfficiency * 100.0, Efficiency), "%");
  }
  if (const std::optional<double> rate = ApplicationRateAtLastTower(record)) {
    AppendLine(text, "Application Rate at Last Tower: ", FormattedNumber(*rate, TwoDecimals));
  }
  AppendLine(text);
  AppendUniformityLines(text, "Cooeficients of Uniformity", results.ChristiansenCU,
                        results.HeermannHeinCU, results.LowQuarterDU);
}

void PercentTimerAnalysis(ReportText& report, CenterPivotRecord& record,
                          const CenterPivotResults& results) {
  const std::optional<PercentTimerRows> chart = PercentTimerChart(record, results);
  if (!chart) return;
  std::string& text = report.Text;
  AppendLine(text, "Percent Timer Analysis");
  AppendLine(text);
  text.append(TimerHeading.data(), TimerHeading.size());
  for (const PercentTimerRow& row : *chart) {
    FigureCells(text, FormattedNumber(row.Timer, Timer), FormattedNumber(row.Inches, TwoDecimals),
                FormattedNumber(row.Hours, Hours));
  }
  text += Rule();
}

void AppendUniformityAnalysis(std::string& text, const CenterPivotResults& results) {
  AppendLine(text, "Uniformity Analysis:");

  text +=
      "The degree of uniform water delivery is indicated by the "
      "coefficient(s) of uniformity. The Christensen uniformity is the "
      "simplest expression to calculate. An acceptable uniformity "
      "coefficient is one greater than 80%. Your Christensen uniformity "
      "coefficient is ";
  AppendFormatted(text, results.ChristiansenCU / 100.0, WholePercent);
  text += ". ";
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
  AppendParagraphEnd(text);

  text += ColouredPointsParagraph();
  AppendParagraphEnd(text);

  AppendLowQuarterParagraph(text, results.LowQuarterDU);
  AppendParagraphEnd(text);

  if (results.ApplicationEfficiency > 0) {
    const double percent = results.ApplicationEfficiency * 100.0;
    text +=
        "The Water Application Efficiency (WAE) is an indication "
        "of how much of the water pumped is actually getting "
        "to the crop. WAE varies depending on the type sprinkler package, "
        "time of day, and prevailing weather (wind) conditions. A WAE "
        "greater than 80% is desirable. Your WAE of ";
    AppendFormatted(text, percent, UpToTwoDecimals);
    text += "% indicates that ";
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
    AppendParagraphEnd(text);
  }
  text += Rule();
}

void AppendOtherComments(std::string& text, const CenterPivotRecord& record) {
  AppendLine(text, "Other Comments / Recomendations:");
  text += StoredFieldView(record.OtherComments);
  AppendParagraphEnd(text);
  text += Rule();
}

}  // namespace kodra
