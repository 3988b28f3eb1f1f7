#include "analysis/centerpivot/CenterPivotHeader.h"

#include <cmath>
#include <optional>
#include <utility>

#include "analysis/common/SingleFloat.h"
#include "analysis/reporttext/Format.h"
#include "analysis/reporttext/ReportText.h"
#include "records/FieldText.h"
#include "text/Numbers.h"
#include "text/TextHelpers.h"

namespace kodra {
namespace {

constexpr std::int16_t LeftColumn = 38;

// Both values converted, or nothing.
std::optional<double> SumOf(std::string_view a, std::string_view b) {
  const Converted<double> x = ToNumber(a);
  const Converted<double> y = ToNumber(b);
  if (!x.Ok() || !y.Ok()) return std::nullopt;
  return x.Value + y.Value;
}

}  // namespace

std::string CenterPivotHeaderText(const CenterPivotRecord& record,
                                  const CenterPivotResults& results, const UserRecord& user,
                                  const std::string& fileName) {
  std::string text;
  AppendLine(text, "");
  AppendLine(text, Justify(results.Title, ReportWidth, Align::Centre));
  text += Rule();
  AppendLine(text, Justify("Date of Test: " + ReadField(record.DateOfTest), 32, Align::Left));
  AppendLine(text, "File Name:" + std::string(TrimBlanks(fileName)));
  text += Rule();

  const std::string cityStateZip =
      std::string(TrimBlanks(ReadField(record.ClientCity) + ", " + ReadField(record.ClientState) +
                             " " + ReadField(record.ClientZip)));
  const std::pair<std::string, std::string> rows[] = {
      {"Test Conducted For:", "For Further Information Contact:"},
      {ReadField(record.ClientName), ReadField(user.UserName)},
      {ReadField(record.FarmName), ReadField(user.Company)},
      {ReadField(record.ClientAddress), ReadField(user.Address)},
      {cityStateZip, ReadField(user.CityStateZip)},
      {ReadField(record.ClientCounty) + " County", "E-Mail: " + ReadField(user.EMail)},
      {ReadField(record.ClientPhone), ReadField(user.Phone)},
  };
  for (const auto& [left, right] : rows)
    AppendLine(text, Justify(left, LeftColumn, Align::Left) + right);
  text += Rule();
  return text;
}

std::string FieldInformationText(CenterPivotRecord& record, const CenterPivotResults& results) {
  std::string text;
  AppendLine(text, "Field Information");
  if (!TestBlank(record.FieldName))
    AppendLine(text, "Field Name:      " + ReadField(record.FieldName));
  double estimate = 0;
  if (!TestBlank(record.TotalAcres)) {
    const Converted<double> acres = ToNumber(ReadField(record.TotalAcres));
    if (acres.Ok()) {
      estimate = acres.Value;
      AppendLine(text, "Estimated Acres: " + Format(estimate, "#,###"));
    }
  }
  const float irrigated = results.IrrigatedAcres;
  if (irrigated > 0) AppendLine(text, "Irrigated Acres: " + Format(irrigated, "#,###"));
  if (estimate > 0 && irrigated > 0 &&
      RoundToSingle(std::fabs(estimate - irrigated) / estimate) > 0.1f) {
    AppendLine(text,
               "Calculated acres is more/less than 10% of estimated "
               "acres which could cause errors in data output.");
  }
  const std::string soilType = ReadField(record.SoilType);
  if (soilType != "Choose Soil Type") AppendLine(text, "Soil Type: " + soilType);
  const std::string soilSlope = ReadField(record.SoilSlope);
  if (soilSlope != "Soil Slope") AppendLine(text, "Soil Slope: " + soilSlope);
  const std::string tillage = ReadField(record.CommonTillage);
  if (tillage != "Choose Common Tillage") AppendLine(text, "Common Tillage: " + tillage);
  if (!TestBlank(record.Crops)) AppendLine(text, "Predominate Crops: " + ReadField(record.Crops));
  if (!TestBlank(record.FieldComments)) {
    AppendLine(text, "Comments (field): " + ReadField(record.FieldComments));
  }
  text += Rule();
  return text;
}

std::string SystemInformationText(CenterPivotRecord& record) {
  std::string text;
  AppendLine(text, "System Information");
  const std::string manufacturer = ReadField(record.SystemManufacturer);
  if (manufacturer != "Select Manufacturer")
    AppendLine(text, "System Manufacturer: " + manufacturer);
  const std::string sprinkler = ReadField(record.TypeSprinkler);
  if (sprinkler != "Select Type Sprinkler") AppendLine(text, "Type Sprinkler: " + sprinkler);
  const std::string systemAge = ReadField(record.SystemAge);
  if (systemAge.size() > 1) AppendLine(text, "System Age: " + systemAge);
  const bool noTower = TestBlank(record.DistanceToTower);
  const bool noOverhang = TestBlank(record.LengthOverhang);
  if (!noTower && !noOverhang) {
    const auto length = SumOf(ReadField(record.DistanceToTower), ReadField(record.LengthOverhang));
    if (length) AppendLine(text, "System Length " + Format(*length, "#,###"));
  }
  if (!TestBlank(record.EstFlowRate)) {
    AppendLine(text, "Estimated Flow Rate: " + ReadField(record.EstFlowRate));
  }
  if (!TestBlank(record.EstimatedPressure)) {
    AppendLine(text, "Estimated Pressure: " + ReadField(record.EstimatedPressure));
  }
  if (!TestBlank(record.MeasuredFlowRate)) {
    AppendLine(text, "Measured Flow Rate:  " + ReadField(record.MeasuredFlowRate));
  }
  if (!TestBlank(record.MeasuredPressure)) {
    AppendLine(text, "Measured Pressure:  " + ReadField(record.MeasuredPressure));
  }
  const std::string times = ReadField(record.OperatingTimes);
  if (times.size() > 1) AppendLine(text, "Operation Times: " + times);
  text += Rule();
  return text;
}

}  // namespace kodra
