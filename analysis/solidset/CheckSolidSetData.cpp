#include "analysis/solidset/CheckSolidSetData.h"

#include <string>

#include "analysis/common/CheckedMath.h"
#include "analysis/common/EntryCount.h"
#include "records/FieldText.h"
#include "text/Numbers.h"

namespace kodra {
namespace {

// Blank, or a whole number of 0 (halves go to the even neighbour, so "0.5"
// is 0). A negative count passes.
template <std::size_t N>
bool AxisMissing(char (&field)[N]) {
  if (TestBlank(field)) return true;
  return ConvertInt16(ConvertNumber(FieldView(field))) == 0;
}

DataCheckFindings FindProblems(SolidSetRecord& record) {
  DataCheckFindings found;
  const int n = CountEntries(record.Points);
  found.EntryCount = n;

  AddCountAndClientErrors(found.Errors, n, TestBlank(record.ClientName));
  if (TestBlank(record.GaugeDiameter)) {
    found.Errors.push_back(Finding("Rain Gauge (Collection Cup) Diameter Must be Entered."));
  }
  if (AxisMissing(record.NumberX)) found.Errors.push_back(Finding("The X Axis Must be Entered."));
  if (AxisMissing(record.NumberY)) found.Errors.push_back(Finding("The Y Axis Must be Entered."));

  AddReadingWarnings<float>(found.Warnings, record.Points, n);
  return found;
}

Expected<DataCheckFindings> FindSolidSetProblems(SolidSetRecord& record) {
  try {
    return FindProblems(record);
  } catch (const AnalysisFailure& failure) {
    return Unexpected(failure.Error());
  }
}

}  // namespace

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
