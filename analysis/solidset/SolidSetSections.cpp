#include "analysis/solidset/SolidSetSections.h"

#include "analysis/reporttext/Format.h"
#include "analysis/reporttext/Narrative.h"
#include "records/FieldText.h"
#include "text/TextHelpers.h"

namespace kodra {
namespace {

constexpr int LeftColumn = 38;

std::string Left(std::string_view text) {
  return Justify(text, LeftColumn, Align::Left);
}

void TwoColumns(std::string& text, std::string_view left, std::string_view right) {
  AppendLine(text, Left(left) + std::string(right));
}

}  // namespace

std::string SolidSetHeaderText(SolidSetRecord& record, const UserRecord& user,
                               const std::string& fileName, const ReportClock& clock) {
  std::string text;
  AppendLine(text);
  AppendLine(text, Justify("SOLID SET IRRIGATION SYSTEM REPORT", 80, Align::Centre));
  text += Rule();
  AppendLine(text, Left("Date of Test: " + TakeField(record.DateOfTest)));
  AppendLine(text, "File: " + fileName);
  TwoColumns(text, "Report Date: " + clock.Date, "Report Time: " + clock.Time);
  text += Rule();

  TwoColumns(text, "Test Conducted For:", "For Further Information Contact:");
  TwoColumns(text, TakeField(record.ClientName), ReadField(user.UserName));
  TwoColumns(text, TakeField(record.FarmName), ReadField(user.Company));
  TwoColumns(text, TakeField(record.ClientAddress), ReadField(user.Address));
  const std::string city = TakeField(record.ClientCity);
  const std::string state = TakeField(record.ClientState);
  const std::string zip = TakeField(record.ClientZip);
  TwoColumns(text, city + ", " + state + " " + zip, ReadField(user.CityStateZip));
  TwoColumns(text, TakeField(record.EMail), ReadField(user.EMail));
  TwoColumns(text, TakeField(record.ClientPhone), ReadField(user.Phone));
  TwoColumns(text, TakeField(record.ClientCounty) + " County", "");
  text += Rule();
  return text;
}

std::string SolidSetFieldText(SolidSetRecord& record) {
  std::string text;
  AppendLine(text, "Field Information");
  TwoColumns(text, "Field Name: " + TakeField(record.FieldName),
             "Estimated Area: " + TakeField(record.TotalAcres));
  TwoColumns(text, "Soil Type: " + TakeField(record.SoilType),
             "Soil Slope: " + TakeField(record.SoilSlope));
  AppendLine(text, "Common Tillage: " + TakeField(record.CommonTillage));
  AppendLine(text, "Crop Rotation: " + TakeField(record.Crops));
  AppendLine(text, "Comments: ");
  AppendLine(text, TakeField(record.FieldComments));
  text += Rule();
  return text;
}

std::string SolidSetSystemText(SolidSetRecord& record) {
  std::string text;
  AppendLine(text, "System Information");
  AppendLine(text, "Sprinkler:           " + TakeField(record.SystemManufacturer));
  AppendLine(text, "Sprikler Age :       " + TakeField(record.SprinklerAge));
  AppendLine(text, "Sprinkler Spacing:   " + TakeField(record.SprinklerSpacing));
  AppendLine(text, "Estimated Flow Rate: " + TakeField(record.EstFlowRate));
  AppendLine(text, "Measured Flow Rate : " + TakeField(record.MeasuredFlowRate));
  AppendLine(text, "Estimated Pressure:  " + TakeField(record.EstimatedPressure));
  AppendLine(text, "Measured Pressure:   " + TakeField(record.MeasuredPressure));
  AppendLine(text, std::string("Leaks Observed:      ") + FlagText(record.ObservedLeaks));
  AppendLine(text, "Operation Times:     " + TakeField(record.OperatingTimes));
  AppendLine(text);
  AppendLine(text, "Comments:");
  AppendLine(text, TakeField(record.SystemComments));
  text += Rule();
  return text;
}

std::string SolidSetResultsText(const SolidSetResults& results) {
  std::string text;
  AppendLine(text, "Average Depth = " + Format(results.AverageDepth, "0.00") + " inches");
  if (results.ApplicationRate > 0) {
    AppendLine(
        text, "Application Rate = " + Format(results.ApplicationRate, "0.00") + " inches per hour");
  } else {
    AppendLine(text, "Application Rate = NOT COMPUTED");
  }
  AppendLine(text);
  AppendLine(text, "Cooeficients of Uniformity:");
  AppendLine(text, "Christiansen Method       CU = " + Format(results.ChristiansenCU, "00") + "%");
  AppendLine(text, "Low Quarter Distribution  CU = " + Format(results.LowQuarterDU, "00") + "%");
  text += Rule();
  return text;
}

std::string SolidSetExplanationText(const SolidSetResults& results) {
  std::string text;
  AppendLine(text);
  text += ColouredPointsParagraph();
  AppendLine(text);
  AppendLine(text);
  text += LowQuarterParagraph(results.LowQuarterDU);
  AppendLine(text);
  AppendLine(text);
  text += Rule();
  return text;
}

std::string SolidSetCommentsText(const SolidSetRecord& record) {
  std::string text;
  AppendLine(text, "Comments:");
  AppendLine(text, StoredField(record.OtherComments));
  text += std::string(80, '=');
  return text;
}

}  // namespace kodra
