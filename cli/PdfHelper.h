#pragma once
// The pdf pages and the chart pictures of kodra-cli come from its helper
// program, kodra-cli-pdf beside it, the one part of the tool that lays
// text out and draws with Qt: it is started the first time a request
// comes and serves the rest of the run, so that no other command pays for
// loading Qt. Each thread that asks at the same time as another gets a
// helper of its own, so that pictures are drawn on every core.

#include <sys/types.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "analysis/reporttext/ReportText.h"
#include "base/Expected.h"
#include "cli/PdfRequest.h"

namespace kodra::cli {

inline constexpr const char* PdfHelperName = "kodra-cli-pdf";

class PdfHelper {
 public:
  explicit PdfHelper(std::string program) : program_(std::move(program)) {}
  ~PdfHelper();
  PdfHelper(const PdfHelper&) = delete;
  PdfHelper& operator=(const PdfHelper&) = delete;

  // The bytes of the report's PDF file, or why there are none.
  Expected<std::string, std::string> Pages(const ReportText& report);
  // The bytes of the test's chart picture or PDF file.
  Expected<std::string, std::string> Charts(const ChartRequest& chart);
  // The report's pages followed by a page of the test's charts.
  Expected<std::string, std::string> PagesWithCharts(const ReportText& report,
                                                     const ChartRequest& chart);
  // The pages of tests compared side by side: the table, then their charts.
  Expected<std::string, std::string> ComparisonPages(const ComparisonRequest& comparison);

 private:
  struct Process {
    pid_t Pid = -1;
    int Socket = -1;
  };
  // `what` names what a helper that answers nothing did not make.
  Expected<std::string, std::string> Ask(const std::string& request, const char* what);
  bool Start(Process& process);
  static void Stop(Process& process);

  std::mutex mutex_;
  std::string program_;
  std::vector<Process> idle_;  // started, waiting for a request
  std::string broken_;         // why no helper can serve any more
};

}  // namespace kodra::cli
