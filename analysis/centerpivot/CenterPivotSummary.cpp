#include "analysis/centerpivot/CenterPivotSummary.h"

#include "analysis/centerpivot/ComputeCenterPivot.h"
#include "analysis/reporttext/Format.h"
#include "analysis/reporttext/ReportText.h"
#include "app/Numbers.h"
#include "app/TextHelpers.h"
#include "records/FieldText.h"

namespace kodra {
namespace {

constexpr int SummaryRuleWidth = 70;
constexpr std::int16_t CellWidth = 9;
const std::string ColumnGap(14, ' ');

// The field's text as printed; it goes back into the record trimmed.
template <std::size_t N>
std::string Held(char (&field)[N]) {
  const std::string text = ReadField(field);
  WriteField(field, text);
  return text;
}

std::string Flag(std::int16_t flag) {
  return IsFlagSet(flag) ? "True" : "False";
}

float VolumeAt(const CenterPivotRecord& record, int slot) {
  return slot <= MaxEntries ? record.Gauges[slot].Volume : 0.0f;
}

std::string Cell(const CenterPivotRecord& record, int slot) {
  if (VolumeAt(record, slot) == 0 && VolumeAt(record, slot + 1) == 0) return {};
  const GaugeEntry& gauge = record.Gauges[slot];
  return Justify(Format(slot, "#00"), CellWidth, "C", " ") +
         Justify(Format(gauge.Footage, "#####"), CellWidth, "C", " ") +
         Justify(Format(gauge.Volume, "####"), CellWidth, "C", " ");
}

void VolumeTable(std::string& text, const CenterPivotRecord& record) {
  const std::string head = Justify("Number", CellWidth, "C", " ") +
                           Justify("Footage", CellWidth, "C", " ") +
                           Justify("Volume", CellWidth, "C", " ");
  AppendLine(text, head + ColumnGap + head);
  int last = 0;
  for (int slot = 1; slot <= MaxEntries; ++slot) {
    if (record.Gauges[slot].Volume != 0) last = slot;
  }
  const int rows = (last + 1) / 2;
  for (int r = 1; r <= rows; ++r) {
    std::string left = Cell(record, r);
    // An empty left cell keeps its width, so the right one stays under its head.
    if (left.empty()) left.assign(3 * CellWidth, ' ');
    AppendLine(text, left + ColumnGap + Cell(record, rows + r));
  }
}

}  // namespace

std::string CenterPivotDataSummary(CenterPivotRecord& record, const std::string& fileName) {
  const std::string rule = Rule(SummaryRuleWidth);
  std::string text;
  AppendLine(text, "");
  AppendLine(text, "");
  AppendLine(text, "File Name:         " + fileName);
  auto item = [&text](std::string_view label, const std::string& value) {
    AppendLine(text, std::string(label) + value);
  };
  auto& r = record;
  item("Client Name:       ", Held(r.ClientName));
  item("Client Address:    ", Held(r.ClientAddress));
  item("Client City:       ", Held(r.ClientCity));
  item("Client State:      ", Held(r.ClientState));
  item("Client Zip:        ", Held(r.ClientZip));
  item("Client County:     ", Held(r.ClientCounty));
  item("Client Phone:      ", Held(r.ClientPhone));
  item("Client E-Mail:     ", Held(r.EMail));
  item("Operator Name:     ", Held(r.OperatorName));
  item("Client Farm Name:  ", Held(r.FarmNameCopy));
  item("Client Field Name: ", Held(r.FieldName));
  item("Field Total Acres: ", Held(r.TotalAcres));
  text += rule;

  item("Date of Test:                  ", Held(r.DateOfTest));
  item("Collection Cup Diameter:       ", Held(r.GaugeDiameter));
  item("Distance to First Gauge:       ", Held(r.DistanceToFirstGauge));
  item("Gauge Spacing (feet):          ", Held(r.GaugeSpacing));
  item("Distance to Last Tower (feet): ", Held(r.DistanceToTower));
  item("Percent Timer Setting:         ", Held(r.PercentTimer));
  text += rule;

  AppendLine(text, "Measured Volume");
  AppendLine(text, "");
  VolumeTable(text, record);
  text += rule;

  AppendLine(text, "Sustem Information");
  item("Manufacturer:            ", Held(r.SystemManufacturer));
  item("System Age:              ", Held(r.SystemAge));
  item("Sprinkler Age:           ", Held(r.SprinklerAge));
  item("Last Tower Travel Feet:  ", Held(r.TravelSpeedFeet));
  const std::string minutes = Held(r.TravelSpeedMinutes);
  const std::string seconds = Held(r.TravelSpeedSeconds);
  AppendLine(text, std::string(25, ' ') + minutes + " Minutes, " + seconds + " Seconds");
  item("Operation Times:         ", Held(r.OperatingTimes));
  item("Estimated Flow Rate:     ", Held(r.EstFlowRate));
  item("Measured Flow Rate:      ", Held(r.MeasuredFlowRate));
  item("Estimated Pressure:      ", Held(r.EstimatedPressure));
  item("Measured Pressure:       ", Held(r.MeasuredPressure));
  item("Has End Gun:             ", Flag(r.HasEndGun));
  item("End Gun Shutoff:         ", Flag(r.EndGunShutoff));
  item("End Gun Arc:             ", Held(r.EndGunArc));
  item("End Gun Acres:           ", Held(r.EndGunAcres));
  item("Leaks Observed:          ", Flag(r.ObservedLeaks));
  AppendLine(text, "System Comments:");
  AppendLine(text, Held(r.SystemComments));
  text += rule;

  AppendLine(text, "Field Information");
  item("Predominate Crops:     ", Held(r.Crops));
  item("Soil Type:             ", Held(r.SoilType));
  item("Soil Slope:            ", Held(r.SoilSlope));
  item("Common Tillage:        ", Held(r.CommonTillage));
  AppendLine(text, "Field Comments:        ");
  AppendLine(text, Held(r.FieldComments));
  text += rule;

  AppendLine(text, "General Comments");
  AppendLine(text, Held(r.OtherComments));
  text += std::string(SummaryRuleWidth, '=');
  return text;
}

std::string CenterPivotExportSummary(CenterPivotRecord& record, CenterPivotResults& results,
                                     const MessageFn& show) {
  ComputeCenterPivot(record, results, show);
  std::string text;
  for (int i = 1; i <= results.GaugeCount; ++i) {
    const CenterPivotGauge& gauge = results.Gauges[i];
    text += std::to_string(i) + "," + ShortestFloatText(gauge.Footage) + "," +
            Format(gauge.Depth, "0.00") + std::string(CRLF);
  }
  return text;
}

}  // namespace kodra
