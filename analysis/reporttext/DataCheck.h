#pragma once
// What a data check finds: the errors (the report is not created) and the
// warnings (it is), each line as the message box shows it, and the two
// boxes both checks show them in.

#include <string>
#include <vector>

#include "app/MessageBox.h"

namespace kodra {

struct DataCheckFindings {
  std::vector<std::string> Errors;  // each with its own line end, as written
  std::vector<std::string> Warnings;
  // No error: the report may be created whatever the warnings say.
  bool Ok() const { return Errors.empty(); }
};

// Shows the errors in an "Errors in Data" box, then the warnings in a
// "Possible Errors in Data" box, each only when there is one to show.
void ShowDataCheckBoxes(const DataCheckFindings& found, const MessageFn& show);

}  // namespace kodra
