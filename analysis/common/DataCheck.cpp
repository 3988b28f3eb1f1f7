#include "analysis/common/DataCheck.h"

namespace kodra {

std::string JoinFindings(const std::vector<std::string>& findings) {
  std::string text;
  for (const std::string& f : findings) text += f;
  return text;
}

std::string Finding(std::string_view text) {
  std::string line(text);
  line += "\r\n";
  return line;
}

void AddCountAndClientErrors(std::vector<std::string>& errors, int count, bool noClientName) {
  if (count == 0) errors.push_back(Finding("You Have Not Entered Any Irrigation Measurements."));
  if (count < 3) errors.push_back(Finding("You Have Entered Less Than 3 Irrigation Measurements."));
  if (noClientName) errors.push_back(Finding("You Should Enter the Client Name."));
}

void AddReadingWarning(std::vector<std::string>& warnings, int number, float volume, float high,
                       float low) {
  if (volume != 0 && !(volume > high) && !(volume < low)) return;  // the usual case
  const std::string entry = std::to_string(number);
  if (volume == 0) {
    warnings.push_back(Finding("No Value Was Entered For Gauge: " + entry));
  } else if (volume > high) {
    warnings.push_back(
        Finding("The Value For Gauge " + entry + " May be High (>200% of Average)."));
  } else if (volume < low) {
    warnings.push_back(Finding("The Value For Gauge " + entry + " May be Low (<50% of Average)."));
  }
}

bool StopsReport(const Expected<DataCheckFindings>& found, ReportText& report) {
  if (found && found->Ok()) return false;
  report.Text = ReportNotCreatedText;
  report.Marks.clear();
  report.Outcome = ReportOutcome::StoppedByCheck;
  return true;
}

void ShowDataCheckBoxes(const DataCheckFindings& found, const MessageFn& show) {
  if (!show) return;
  // One rule for both checks: a box for any finding at all.
  if (!found.Errors.empty()) {
    show("Errors in Data",
         "You Have Errors That Will Prevent Report Creation.\r\n\r\n" + JoinFindings(found.Errors) +
             "\r\n\r\nPlease Correct Entries.",
         MsgIcon::Critical, MsgButtons::Ok);
  }
  if (!found.Warnings.empty()) {
    show("Possible Errors in Data",
         "Potention Input Problems Were Found.\r\n\r\n" + JoinFindings(found.Warnings) +
             "\r\n\r\nThese May Not Be Errors, But Should Be Checked.",
         MsgIcon::Critical, MsgButtons::Ok);
  }
}

}  // namespace kodra
