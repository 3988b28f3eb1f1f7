#include "analysis/centerpivot/CheckCenterPivotData.h"

#include <string>

#include "analysis/common/EntryCount.h"
#include "analysis/reporttext/ReportText.h"
#include "records/FieldText.h"

namespace kodra {
namespace {

std::string Paragraph(std::string_view text) {
  return Finding(text) + std::string(CRLF);
}

DataCheckFindings FindCenterPivotProblems(CenterPivotRecord& record) {
  DataCheckFindings found;
  auto& errors = found.Errors;
  auto& warnings = found.Warnings;
  const int n = CountEntries(record.Gauges);
  found.EntryCount = n;

  AddCountAndClientErrors(errors, n, TestBlank(record.ClientName));
  if (TestBlank(record.GaugeDiameter)) {
    errors.push_back(Finding("Rain Gauge Diameter Must be Entered."));
  }
  if (TestBlank(record.DistanceToFirstGauge)) {
    errors.push_back(Finding("Distance to First Gauge Must be Entered."));
  }
  if (TestBlank(record.GaugeSpacing)) errors.push_back(Finding("Gauge Spacing Must be Entered."));

  // Every field a finding names is tested (and so written back trimmed),
  // even when an earlier one has already decided it.
  const bool noTimer = TestBlank(record.PercentTimer);
  const bool noTower = TestBlank(record.DistanceToTower);
  const bool noFeet = TestBlank(record.TravelSpeedFeet);
  const bool noMinutes = TestBlank(record.TravelSpeedMinutes);
  const bool timerChart = !(noTimer || noTower || noFeet || noMinutes);
  if (!timerChart) {
    warnings.push_back(
        Paragraph("The distance to the last tower;travel speed of the last "
                  "tower; or percentage timer setting has not been entered. "
                  "Without this information an application chart ( percentage "
                  "timer chart) can not be generated. "));
  }

  const bool noEstimate = TestBlank(record.EstFlowRate);
  const bool noMeasured = TestBlank(record.MeasuredFlowRate);
  const bool noOverhang = TestBlank(record.LengthOverhang);
  const bool noSprinkler = TestBlank(record.RadiusLastSprinkler);
  const bool noFlow = noEstimate && noMeasured;
  if (noFlow || noTower || noOverhang || noSprinkler) {
    warnings.push_back(
        Paragraph("The distance to the last tower, flow rate, "
                  "overhang length, and radius of last sprinkler must be"
                  "entered to calculate the Application Rate at the Last Tower."));
  }

  const bool noEndGun = TestBlank(record.EndGunRadius);
  const bool acres = !(noTower || noOverhang || noEndGun);
  if (!acres) {
    warnings.push_back(
        Paragraph("The distance to last tower, length of overhang, and "
                  "end gun radius must be entered to compute the number "
                  "acres irrigated."));
  }

  const bool flowRate = acres && timerChart;
  if (!flowRate) {
    warnings.push_back(
        Paragraph("In order to calculate the GPM flow rate, the items "
                  "required to compute the acreage and timer chart must "
                  "be entered."));
  }

  if (noFlow || !flowRate) {
    warnings.push_back(
        Paragraph("In order to calculate the Water Application Efficiency "
                  "data required to calculate the GPM flow rate and either "
                  "estimated or measured flow rate must be entered."));
  }

  AddReadingWarnings<double>(warnings, record.Gauges, n);
  return found;
}

}  // namespace

Expected<DataCheckFindings> CheckCenterPivotData(CenterPivotRecord& record, const MessageFn& show) {
  DataCheckFindings found = FindCenterPivotProblems(record);
  ShowDataCheckBoxes(found, show);
  return found;
}

}  // namespace kodra
