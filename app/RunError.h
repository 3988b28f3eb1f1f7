#pragma once
// Unexpected failures inside a computation or report builder. They end the
// work at that step and are shown to the user in one "Error" box.

#include <exception>
#include <string>

namespace kodra {

struct RunError {
  int Number = 0;
  std::string Description;
  std::string Source = "KODRA";
};

// The fixed set of failures the analysis can meet.
namespace Errors {
inline const RunError Overflow{6, "Overflow", "KODRA"};
inline const RunError SubscriptOutOfRange{9, "Subscript out of range", "KODRA"};
inline const RunError DivisionByZero{11, "Division by zero", "KODRA"};
inline const RunError TypeMismatch{13, "Type mismatch", "KODRA"};
}  // namespace Errors

// Thrown by the checked conversions and arithmetic below the analysis and
// caught where the work is driven, which shows it once.
class AnalysisFailure : public std::exception {
 public:
  explicit AnalysisFailure(RunError error) : error_(std::move(error)) {}
  const RunError& Error() const { return error_; }
  const char* what() const noexcept override { return error_.Description.c_str(); }

 private:
  RunError error_;
};

[[noreturn]] void Raise(const RunError& error);

// "Sorry, an error occurred generating report..." and the three detail
// lines, each ended by a single carriage return.
std::string ErrorMessageText(const RunError& error);

}  // namespace kodra
