#include "analysis/solidset/CheckSolidSetData.h"

#include <string>

#include "analysis/solidset/SolidSetPointCount.h"
#include "app/Numbers.h"
#include "records/FieldText.h"

namespace kodra {
namespace {

std::string Finding(std::string text) {
  return text.append("\r\n");
}

// Blank, or a whole number of 0 (halves go to the even neighbour, so "0.5"
// is 0). A negative count passes.
template <std::size_t N>
bool AxisMissing(char (&field)[N]) {
  if (TestBlank(field)) return true;
  return ConvertInt16(ConvertNumber(ReadField(field))) == 0;
}

DataCheckFindings FindProblems(SolidSetRecord& record) {
  DataCheckFindings found;
  const int n = CountSolidSetPoints(record);
  float sum = 0;
  for (int i = 1; i <= n; ++i) sum += record.Points[i].Volume;
  const float average = n > 0 ? sum / static_cast<float>(n) : 0.0f;

  if (n == 0) found.Errors.push_back(Finding("You Have Not Entered Any Irrigation Measurements."));
  if (n < 3) {
    found.Errors.push_back(Finding("You Have Entered Less Than 3 Irrigation Measurements."));
  }
  if (TestBlank(record.ClientName)) {
    found.Errors.push_back(Finding("You Should Enter the Client Name."));
  }
  if (TestBlank(record.GaugeDiameter)) {
    found.Errors.push_back(Finding("Rain Gauge (Collection Cup) Diameter Must be Entered."));
  }
  if (AxisMissing(record.NumberX)) found.Errors.push_back(Finding("The X Axis Must be Entered."));
  if (AxisMissing(record.NumberY)) found.Errors.push_back(Finding("The Y Axis Must be Entered."));

  const float high = static_cast<float>(average * 2.0);
  const float low = static_cast<float>(average * 0.5);
  for (int i = 1; i <= n; ++i) {
    const float volume = record.Points[i].Volume;
    const std::string point = std::to_string(i);
    if (volume == 0.0f) {
      found.Warnings.push_back(Finding("No Value Was Entered For Gauge: " + point));
    } else if (volume > high) {
      found.Warnings.push_back(
          Finding("The Value For Gauge " + point + " May be High (>200% of Average)."));
    } else if (volume < low) {
      found.Warnings.push_back(
          Finding("The Value For Gauge " + point + " May be Low (<50% of Average)."));
    }
  }
  return found;
}

}  // namespace

Expected<DataCheckFindings> FindSolidSetProblems(SolidSetRecord& record) {
  try {
    return FindProblems(record);
  } catch (const AnalysisFailure& failure) {
    return Unexpected(failure.Error());
  }
}

Expected<DataCheckFindings> CheckSolidSetData(SolidSetRecord& record, const MessageFn& show) {
  Expected<DataCheckFindings> found = FindSolidSetProblems(record);
  if (found) {
    ShowDataCheckBoxes(*found, show);
  } else {
    ShowRunError(show, found.Error());
  }
  return found;
}

}  // namespace kodra
