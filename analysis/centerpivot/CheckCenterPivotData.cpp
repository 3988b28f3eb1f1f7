#include "analysis/centerpivot/CheckCenterPivotData.h"

#include <string>

#include "analysis/centerpivot/CenterPivotGaugeCount.h"
#include "analysis/centerpivot/SingleFloat.h"
#include "analysis/reporttext/ReportText.h"
#include "records/FieldText.h"

namespace kodra {
namespace {

std::string Finding(std::string_view text) {
  return std::string(text) + std::string(CRLF);
}

std::string Paragraph(std::string_view text) {
  return std::string(text) + std::string(CRLF) + std::string(CRLF);
}

void AddGaugeWarnings(const CenterPivotRecord& record, int n, std::vector<std::string>& warnings) {
  double total = 0;
  for (int i = 1; i <= n; ++i) total += record.Gauges[i].Volume;
  const double average = n > 0 ? total / n : 0.0;
  const float high = RoundToSingle(2.0 * average);
  const float low = RoundToSingle(0.5 * average);
  for (int i = 1; i <= n; ++i) {
    const float volume = record.Gauges[i].Volume;
    const std::string gauge = std::to_string(i);
    if (volume == 0) {
      warnings.push_back(Finding("No Value Was Entered For Gauge: " + gauge));
    } else if (volume > high) {
      warnings.push_back(
          Finding("The Value For Gauge " + gauge + " May be High (>200% of Average)."));
    } else if (volume < low) {
      warnings.push_back(
          Finding("The Value For Gauge " + gauge + " May be Low (<50% of Average)."));
    }
  }
}

}  // namespace

DataCheckFindings FindCenterPivotProblems(CenterPivotRecord& record) {
  DataCheckFindings found;
  auto& errors = found.Errors;
  auto& warnings = found.Warnings;
  const int n = CountCenterPivotGauges(record);

  if (n == 0) errors.push_back(Finding("You Have Not Entered Any Irrigation Measurements."));
  if (n < 3) errors.push_back(Finding("You Have Entered Less Than 3 Irrigation Measurements."));
  if (TestBlank(record.ClientName)) errors.push_back(Finding("You Should Enter the Client Name."));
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

  AddGaugeWarnings(record, n, warnings);
  return found;
}

Expected<DataCheckFindings> CheckCenterPivotData(CenterPivotRecord& record, const MessageFn& show) {
  DataCheckFindings found = FindCenterPivotProblems(record);
  ShowDataCheckBoxes(found, show);
  return found;
}

}  // namespace kodra
