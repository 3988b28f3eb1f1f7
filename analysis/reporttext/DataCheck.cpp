#include "analysis/reporttext/DataCheck.h"

namespace kodra {
namespace {

std::string Joined(const std::vector<std::string>& findings) {
  std::string text;
  for (const std::string& f : findings) text += f;
  return text;
}

}  // namespace

void ShowDataCheckBoxes(const DataCheckFindings& found, const MessageFn& show) {
  if (!show) return;
  if (!found.Errors.empty()) {
    show("Errors in Data",
         "You Have Errors That Will Prevent Report Creation.\r\n\r\n" + Joined(found.Errors) +
             "\r\n\r\nPlease Correct Entries.",
         MsgIcon::Critical, MsgButtons::Ok);
  }
  if (!found.Warnings.empty()) {
    show("Possible Errors in Data",
         "Potention Input Problems Were Found.\r\n\r\n" + Joined(found.Warnings) +
             "\r\n\r\nThese May Not Be Errors, But Should Be Checked.",
         MsgIcon::Critical, MsgButtons::Ok);
  }
}

}  // namespace kodra
