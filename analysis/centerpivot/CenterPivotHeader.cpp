#include "analysis/centerpivot/CenterPivotHeader.h"

#include <cmath>
#include <optional>

#include "analysis/common/SingleFloat.h"
#include "analysis/reporttext/Format.h"
#include "analysis/reporttext/ReportText.h"
#include "records/FieldText.h"
#include "text/Numbers.h"
#include "text/TextHelpers.h"

namespace kodra {
namespace {

constexpr std::int16_t LeftColumn = 38;
constexpr NumberPattern Thousands("#,###");

// Both values converted, or nothing.
std::optional<double> SumOf(std::string_view a, std::string_view b) {
  const Converted<double> x = ToNumber(a);
  const Converted<double> y = ToNumber(b);
  if (!x.Ok() || !y.Ok()) return std::nullopt;
  return x.Value + y.Value;
}

// "label" and the field's text as a line, when the field is not blank
// (its trimmed text is written back).
template <std::size_t N>
void ItemUnlessBlank(std::string& text, std::string_view label, char (&field)[N]) {
  const std::string_view value = TakeFieldView(field);
  if (!value.empty()) AppendLine(text, label, value);
}

// "label" and the field's text as a line, unless the field holds the
// prompt of its list.
template <std::size_t N>
void ItemUnlessPrompt(std::string& text, std::string_view label, const char (&field)[N],
                      std::string_view prompt) {
  const std::string_view value = FieldView(field);
  if (value != prompt) AppendLine(text, label, value);
}

}  // namespace

void AppendCenterPivotHeader(std::string& text, const CenterPivotRecord& record,
                             const CenterPivotResults& results, const UserRecord& user,
                             std::string_view fileName) {
  AppendLine(text);
  AppendJustified(text, results.Title, ReportWidth, Align::Centre);
  AppendLine(text);
  text += Rule();
  const std::size_t date = text.size();
  text.append("Date of Test: ").append(FieldView(record.DateOfTest));
  JustifyFrom(text, date, 32, Align::Left);
  AppendLine(text);
  AppendLine(text, "File Name:", TrimBlanks(fileName));
  text += Rule();

  AppendTwoColumns(text, LeftColumn, {"Test Conducted For:"}, {"For Further Information Contact:"});
  AppendTwoColumns(text, LeftColumn, {FieldView(record.ClientName)}, {FieldView(user.UserName)});
  AppendTwoColumns(text, LeftColumn, {FieldView(record.FarmName)}, {FieldView(user.Company)});
  AppendTwoColumns(text, LeftColumn, {FieldView(record.ClientAddress)}, {FieldView(user.Address)});
  AppendTwoColumns(text, LeftColumn,
                   {FieldView(record.ClientCity), ", ", FieldView(record.ClientState), " ",
                    FieldView(record.ClientZip)},
                   {FieldView(user.CityStateZip)});
  AppendTwoColumns(text, LeftColumn, {FieldView(record.ClientCounty), " County"},
                   {"E-Mail: ", FieldView(user.EMail)});
  AppendTwoColumns(text, LeftColumn, {FieldView(record.ClientPhone)}, {FieldView(user.Phone)});
  text += Rule();
}

void AppendFieldInformation(std::string& text, CenterPivotRecord& record,
                            const CenterPivotResults& results) {
  AppendLine(text, "Field Information");
  ItemUnlessBlank(text, "Field Name:      ", record.FieldName);
  double estimate = 0;
  const std::string_view acresText = TakeFieldView(record.TotalAcres);
  if (!acresText.empty()) {
    const Converted<double> acres = ToNumber(acresText);
    if (acres.Ok()) {
      estimate = acres.Value;
      AppendLine(text, "Estimated Acres: ", FormattedNumber(estimate, Thousands));
    }
  }
  const float irrigated = results.IrrigatedAcres;
  if (irrigated > 0) AppendLine(text, "Irrigated Acres: ", FormattedNumber(irrigated, Thousands));
  if (estimate > 0 && irrigated > 0 &&
      RoundToSingle(std::fabs(estimate - irrigated) / estimate) > 0.1f) {
    AppendLine(text,
               "Calculated acres is more/less than 10% of estimated "
               "acres which could cause errors in data output.");
  }
  ItemUnlessPrompt(text, "Soil Type: ", record.SoilType, "Choose Soil Type");
  ItemUnlessPrompt(text, "Soil Slope: ", record.SoilSlope, "Soil Slope");
  ItemUnlessPrompt(text, "Common Tillage: ", record.CommonTillage, "Choose Common Tillage");
  ItemUnlessBlank(text, "Predominate Crops: ", record.Crops);
  ItemUnlessBlank(text, "Comments (field): ", record.FieldComments);
  text += Rule();
}

void AppendSystemInformation(std::string& text, CenterPivotRecord& record) {
  AppendLine(text, "System Information");
  ItemUnlessPrompt(text, "System Manufacturer: ", record.SystemManufacturer, "Select Manufacturer");
  ItemUnlessPrompt(text, "Type Sprinkler: ", record.TypeSprinkler, "Select Type Sprinkler");
  const std::string_view systemAge = FieldView(record.SystemAge);
  if (systemAge.size() > 1) AppendLine(text, "System Age: ", systemAge);
  const std::string_view tower = TakeFieldView(record.DistanceToTower);
  const std::string_view overhang = TakeFieldView(record.LengthOverhang);
  if (!tower.empty() && !overhang.empty()) {
    const auto length = SumOf(tower, overhang);
    if (length) AppendLine(text, "System Length ", FormattedNumber(*length, Thousands));
  }
  ItemUnlessBlank(text, "Estimated Flow Rate: ", record.EstFlowRate);
  ItemUnlessBlank(text, "Estimated Pressure: ", record.EstimatedPressure);
  ItemUnlessBlank(text, "Measured Flow Rate:  ", record.MeasuredFlowRate);
  ItemUnlessBlank(text, "Measured Pressure:  ", record.MeasuredPressure);
  const std::string_view times = FieldView(record.OperatingTimes);
  if (times.size() > 1) AppendLine(text, "Operation Times: ", times);
  text += Rule();
}

}  // namespace kodra
