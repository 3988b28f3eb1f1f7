#include "analysis/solidset/SolidSetSections.h"

#include "analysis/reporttext/Format.h"
#include "analysis/solidset/SolidSetFields.h"
#include "app/TextHelpers.h"

namespace kodra {
namespace {

constexpr int LeftColumn = 38;

std::string Left(std::string_view text) {
  return Justify(text, LeftColumn, "R", " ");
}

void Line(std::string& text, std::string_view line = {}) {
  text.append(line);
  text.append(CRLF);
}

void TwoColumns(std::string& text, std::string_view left, std::string_view right) {
  Line(text, Left(left) + std::string(right));
}

}  // namespace

std::string SolidSetHeaderText(SolidSetRecord& record, const UserRecord& user,
                               const std::string& fileName, const ReportClock& clock) {
  std::string text;
  Line(text);
  Line(text, Justify("SOLID SET IRRIGATION SYSTEM REPORT", 80, "C", " "));
  text += Rule();
  Line(text, Left("Date of Test: " + TakeTrimmed(record.DateOfTest)));
  Line(text, "File: " + fileName);
  TwoColumns(text, "Report Date: " + clock.Date, "Report Time: " + clock.Time);
  text += Rule();

  TwoColumns(text, "Test Conducted For:", "For Further Information Contact:");
  TwoColumns(text, TakeTrimmed(record.ClientName), ReadField(user.UserName));
  TwoColumns(text, TakeTrimmed(record.FarmName), ReadField(user.Company));
  TwoColumns(text, TakeTrimmed(record.ClientAddress), ReadField(user.Address));
  const std::string city = TakeTrimmed(record.ClientCity);
  const std::string state = TakeTrimmed(record.ClientState);
  const std::string zip = TakeTrimmed(record.ClientZip);
  TwoColumns(text, city + ", " + state + " " + zip, ReadField(user.CityStateZip));
  TwoColumns(text, TakeTrimmed(record.EMail), ReadField(user.EMail));
  TwoColumns(text, TakeTrimmed(record.ClientPhone), ReadField(user.Phone));
  TwoColumns(text, TakeTrimmed(record.ClientCounty) + " County", "");
  text += Rule();
  return text;
}

std::string SolidSetFieldText(SolidSetRecord& record) {
  std::string text;
  Line(text, "Field Information");
  TwoColumns(text, "Field Name: " + TakeTrimmed(record.FieldName),
             "Estimated Area: " + TakeTrimmed(record.TotalAcres));
  TwoColumns(text, "Soil Type: " + TakeTrimmed(record.SoilType),
             "Soil Slope: " + TakeTrimmed(record.SoilSlope));
  Line(text, "Common Tillage: " + TakeTrimmed(record.CommonTillage));
  Line(text, "Crop Rotation: " + TakeTrimmed(record.Crops));
  Line(text, "Comments: ");
  Line(text, TakeTrimmed(record.FieldComments));
  text += Rule();
  return text;
}

std::string SolidSetSystemText(SolidSetRecord& record) {
  std::string text;
  Line(text, "System Information");
  Line(text, "Sprinkler:           " + TakeTrimmed(record.SystemManufacturer));
  Line(text, "Sprikler Age :       " + TakeTrimmed(record.SprinklerAge));
  Line(text, "Sprinkler Spacing:   " + TakeTrimmed(record.SprinklerSpacing));
  Line(text, "Estimated Flow Rate: " + TakeTrimmed(record.EstFlowRate));
  Line(text, "Measured Flow Rate : " + TakeTrimmed(record.MeasuredFlowRate));
  Line(text, "Estimated Pressure:  " + TakeTrimmed(record.EstimatedPressure));
  Line(text, "Measured Pressure:   " + TakeTrimmed(record.MeasuredPressure));
  Line(text, std::string("Leaks Observed:      ") + FlagText(record.ObservedLeaks));
  Line(text, "Operation Times:     " + TakeTrimmed(record.OperatingTimes));
  Line(text);
  Line(text, "Comments:");
  Line(text, TakeTrimmed(record.SystemComments));
  text += Rule();
  return text;
}

std::string SolidSetResultsText(const SolidSetResults& results) {
  std::string text;
  Line(text, "Average Depth = " + Format(results.AverageDepth, "0.00") + " inches");
  if (results.ApplicationRate > 0) {
    Line(text,
         "Application Rate = " + Format(results.ApplicationRate, "0.00") + " inches per hour");
  } else {
    Line(text, "Application Rate = NOT COMPUTED");
  }
  Line(text);
  Line(text, "Cooeficients of Uniformity:");
  Line(text, "Christiansen Method       CU = " + Format(results.ChristiansenCU, "00") + "%");
  Line(text, "Low Quarter Distribution  CU = " + Format(results.LowQuarterDU, "00") + "%");
  text += Rule();
  return text;
}

std::string SolidSetExplanationText(const SolidSetResults& results) {
  std::string text;
  Line(text);
  text +=
      "If there are specific points in the fields where improvements "
      "may be needed they will be indicated on the report by either "
      "red (for low) or blue (for high). These points recorded a "
      "variation greater than 20% from the average. Check sprinklers "
      "at or near these points for proper operation. Items to look "
      "for include proper rotation (if the sprinkler rotates), worn "
      "nozzles, clogged nozzles and leaks that may have been collected "
      "by the data collection cups. ";
  Line(text);
  Line(text);
  text +=
      "The low quarter DU is an indication of the percentage of water that the "
      "lowest 25% of the data gets compared to the average amount of "
      "water collected (all the data). In your particular situation it means "
      "that the amount of water collected by the lowest 25% of the data was ";
  text += Format(results.LowQuarterDU / 100.0, "00%");
  text +=
      " of the average amount of all the data collected. A low quarter uniformity"
      " close to 100% means the system has less variability in its output or uniformity.";
  Line(text);
  Line(text);
  text += Rule();
  return text;
}

std::string SolidSetCommentsText(const SolidSetRecord& record) {
  std::string text;
  Line(text, "Comments:");
  Line(text, StoredText(record.OtherComments));
  text += std::string(80, '=');
  return text;
}

}  // namespace kodra
