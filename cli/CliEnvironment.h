#pragma once
// What the tool takes from the world outside its arguments, so that tests
// can run it in-process with a fixed clock and a folder of their own.

#include <functional>
#include <string>

#include "analysis/reporttext/ReportText.h"

namespace kodra::cli {

struct CliEnvironment {
  std::string ProgramDir;            // the folder where user.usr is looked for
  bool ErrorIsTerminal = false;      // standard error is a terminal: show the progress line
  std::function<ReportClock()> Now;  // today's date and time; the local clock when empty
  // The report laid out on pages as the report window prints it, as the
  // bytes of a PDF file; empty in a build without the windows, which has no
  // pdf format.
  std::function<std::string(const ReportText&)> ReportPdf;
};

// Exit statuses.
inline constexpr int ExitOk = 0;           // every file reported (warnings allowed)
inline constexpr int ExitDataStopped = 1;  // a data check (or the data) stopped some output
inline constexpr int ExitFileError = 2;    // a usage or file error

}  // namespace kodra::cli
