#pragma once
// What the tool takes from the world outside its arguments, so that tests
// can run it in-process with a fixed clock and a folder of their own.

#include <functional>
#include <istream>
#include <string>
#include <string_view>

#include "analysis/reporttext/ReportText.h"
#include "base/Expected.h"
#include "cli/PdfRequest.h"

namespace kodra::cli {

struct CliEnvironment {
  std::string ProgramDir;  // the folder of the tool itself
  // Where the user.usr of the windows is: ProgramDir, or the user's own
  // data folder for a program installed where its user cannot write
  // (UserFilesFolderFor); empty: ProgramDir.
  std::string UserFilesDir;
  bool ErrorIsTerminal = false;   // standard error is a terminal: show the progress line
  bool OutputIsTerminal = false;  // standard output is a terminal: no raw control bytes
  // Standard output's descriptor, written directly (the tool itself); -1:
  // through the stream the command is given (tests in-process).
  int OutputFd = -1;
  // Where --files-from - reads the names; null: std::cin.
  std::istream* Input = nullptr;
  std::function<ReportClock()> Now;  // today's date and time; the local clock when empty
  // The report laid out on pages as the report window prints it, as the
  // bytes of a PDF file, or why it could not be; empty in a build without
  // the windows, which has no pdf format.
  std::function<Expected<std::string, std::string>(const ReportText&)> ReportPdf;
  // Why there is no ReportPdf; empty: the tool was built without the windows.
  std::string PdfUnavailable;
  // The reason the pdf helper's formats are missing, as the messages say it.
  std::string_view HelperUnavailableReason() const {
    return PdfUnavailable.empty() ? "this kodra-cli was built without the windows"
                                  : std::string_view(PdfUnavailable);
  }
  // Made by the same helper as ReportPdf, and there when it is: a test's
  // charts as a PNG, SVG or PDF file, and the report's pages followed by a
  // page of its test's charts.
  std::function<Expected<std::string, std::string>(const ChartRequest&)> ChartFile;
  std::function<Expected<std::string, std::string>(const ReportText&, const ChartRequest&)>
      ReportPdfWithCharts;
  // Tests compared side by side on pages: the table, then their charts.
  std::function<Expected<std::string, std::string>(const ComparisonRequest&)> ComparisonPdf;
};

// Exit statuses.
inline constexpr int ExitOk = 0;           // every file reported (warnings allowed)
inline constexpr int ExitDataStopped = 1;  // a data check (or the data) stopped some output
inline constexpr int ExitFileError = 2;    // a usage or file error

}  // namespace kodra::cli
