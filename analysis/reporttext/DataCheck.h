#pragma once
// What a data check finds: the errors (the report is not created) and the
// warnings (it is), each line as the message box shows it.

#include <string>
#include <vector>

namespace kodra {

struct DataCheckFindings {
  std::vector<std::string> Errors;  // each with its own line end, as written
  std::vector<std::string> Warnings;
  bool Ok() const { return Errors.empty(); }
};

}  // namespace kodra
