#include "analysis/solidset/SolidSetSections.h"

#include "analysis/reporttext/Format.h"
#include "analysis/reporttext/Narrative.h"
#include "analysis/reporttext/UniformityLines.h"
#include "records/FieldText.h"
#include "text/TextHelpers.h"

namespace kodra {
namespace {

constexpr std::int16_t LeftColumn = 38;
constexpr NumberPattern TwoDecimals("0.00");

void TwoColumns(std::string& text, std::initializer_list<std::string_view> left,
                std::initializer_list<std::string_view> right) {
  AppendTwoColumns(text, LeftColumn, left, right);
}

}  // namespace

void AppendSolidSetHeader(std::string& text, SolidSetRecord& record, const UserRecord& user,
                          std::string_view fileName, const ReportClock& clock) {
  AppendLine(text);
  AppendJustified(text, "SOLID SET IRRIGATION SYSTEM REPORT", ReportWidth, Align::Centre);
  AppendLine(text);
  text += Rule();
  TwoColumns(text, {"Date of Test: ", TakeFieldView(record.DateOfTest)}, {});
  AppendLine(text, "File: ", fileName);
  TwoColumns(text, {"Report Date: ", clock.Date}, {"Report Time: ", clock.Time});
  text += Rule();

  TwoColumns(text, {"Test Conducted For:"}, {"For Further Information Contact:"});
  TwoColumns(text, {TakeFieldView(record.ClientName)}, {FieldView(user.UserName)});
  TwoColumns(text, {TakeFieldView(record.FarmName)}, {FieldView(user.Company)});
  TwoColumns(text, {TakeFieldView(record.ClientAddress)}, {FieldView(user.Address)});
  const std::string_view city = TakeFieldView(record.ClientCity);
  const std::string_view state = TakeFieldView(record.ClientState);
  const std::string_view zip = TakeFieldView(record.ClientZip);
  TwoColumns(text, {city, ", ", state, " ", zip}, {FieldView(user.CityStateZip)});
  TwoColumns(text, {TakeFieldView(record.EMail)}, {FieldView(user.EMail)});
  TwoColumns(text, {TakeFieldView(record.ClientPhone)}, {FieldView(user.Phone)});
  TwoColumns(text, {TakeFieldView(record.ClientCounty), " County"}, {});
  text += Rule();
}

void AppendSolidSetField(std::string& text, SolidSetRecord& record) {
  AppendLine(text, "Field Information");
  TwoColumns(text, {"Field Name: ", TakeFieldView(record.FieldName)},
             {"Estimated Area: ", TakeFieldView(record.TotalAcres)});
  TwoColumns(text, {"Soil Type: ", TakeFieldView(record.SoilType)},
             {"Soil Slope: ", TakeFieldView(record.SoilSlope)});
  AppendLine(text, "Common Tillage: ", TakeFieldView(record.CommonTillage));
  AppendLine(text, "Crop Rotation: ", TakeFieldView(record.Crops));
  AppendLine(text, "Comments: ");
  AppendLine(text, TakeFieldView(record.FieldComments));
  text += Rule();
}

void AppendSolidSetSystem(std::string& text, SolidSetRecord& record) {
  AppendLine(text, "System Information");
  AppendLine(text, "Sprinkler:           ", TakeFieldView(record.SystemManufacturer));
  AppendLine(text, "Sprikler Age :       ", TakeFieldView(record.SprinklerAge));
  AppendLine(text, "Sprinkler Spacing:   ", TakeFieldView(record.SprinklerSpacing));
  AppendLine(text, "Estimated Flow Rate: ", TakeFieldView(record.EstFlowRate));
  AppendLine(text, "Measured Flow Rate : ", TakeFieldView(record.MeasuredFlowRate));
  AppendLine(text, "Estimated Pressure:  ", TakeFieldView(record.EstimatedPressure));
  AppendLine(text, "Measured Pressure:   ", TakeFieldView(record.MeasuredPressure));
  AppendLine(text, "Leaks Observed:      ", FlagText(record.ObservedLeaks));
  AppendLine(text, "Operation Times:     ", TakeFieldView(record.OperatingTimes));
  AppendLine(text);
  AppendLine(text, "Comments:");
  AppendLine(text, TakeFieldView(record.SystemComments));
  text += Rule();
}

void AppendSolidSetResults(std::string& text, const SolidSetResults& results) {
  AppendLine(text, "Average Depth = ", FormattedNumber(results.AverageDepth, TwoDecimals),
             " inches");
  if (results.ApplicationRate > 0) {
    AppendLine(text, "Application Rate = ", FormattedNumber(results.ApplicationRate, TwoDecimals),
               " inches per hour");
  } else {
    AppendLine(text, "Application Rate = NOT COMPUTED");
  }
  AppendLine(text);
  AppendUniformityLines(text, "Cooeficients of Uniformity:", results.ChristiansenCU, std::nullopt,
                        results.LowQuarterDU);
}

void AppendSolidSetExplanation(std::string& text, const SolidSetResults& results) {
  AppendLine(text);
  text += ColouredPointsParagraph();
  AppendLine(text);
  AppendLine(text);
  AppendLowQuarterParagraph(text, results.LowQuarterDU);
  AppendLine(text);
  AppendLine(text);
  text += Rule();
}

void AppendSolidSetComments(std::string& text, const SolidSetRecord& record) {
  AppendLine(text, "Comments:");
  AppendLine(text, StoredFieldView(record.OtherComments));
  text.append(ReportWidth, '=');
}

}  // namespace kodra
