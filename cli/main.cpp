// kodra-cli: the analysis work of KODRA's windows from the command line.

#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "cli/Cli.h"
#include "cli/PdfHelper.h"
#include "programfiles/UserFilesFolder.h"
#include "records/TemporaryFiles.h"

namespace {

// The folder that holds the executable: where user.usr is looked for, and
// the pdf helper.
std::string ProgramDir(const char* argv0) {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv0, ec);
  return exe.parent_path().string();
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  // The memory of a batch of outputs freed stays with the process for the
  // next batch: handed back to the system, every batch of reports would
  // fault its pages in again (tens of thousands of faults over a large run).
  ::mallopt(M_TRIM_THRESHOLD, 256 << 20);
  ::mallopt(M_MMAP_THRESHOLD, 32 << 20);
  // Each thread's heap grows in large steps: every step changes the
  // process's memory map, which holds up every thread's page faults.
  ::mallopt(M_TOP_PAD, 16 << 20);
  // Ctrl+C, a kill or a closed terminal leaves no temporary file behind.
  kodra::EndOnSignalsWithoutTemporaryFiles();
  const std::vector<std::string> args(argv + 1, argv + argc);
  kodra::cli::CliEnvironment env;
  env.ProgramDir = ProgramDir(argc > 0 ? argv[0] : "kodra-cli");
  // user.usr where the windows keep it.
  env.UserFilesDir = kodra::UserFilesFolderFor(env.ProgramDir);
  env.ErrorIsTerminal = ::isatty(STDERR_FILENO) == 1;
  env.Input = &std::cin;
  env.OutputIsTerminal = ::isatty(STDOUT_FILENO) == 1;
  env.OutputFd = STDOUT_FILENO;
  std::unique_ptr<kodra::cli::PdfHelper> pdf;
#ifdef KODRA_CLI_PDF
  const std::string helper = env.ProgramDir + "/" + kodra::cli::PdfHelperName;
  if (::access(helper.c_str(), X_OK) == 0) {
    pdf = std::make_unique<kodra::cli::PdfHelper>(helper);
    env.ReportPdf = [&pdf](const kodra::ReportText& report) { return pdf->Pages(report); };
    env.ChartFile = [&pdf](const kodra::cli::ChartRequest& chart) { return pdf->Charts(chart); };
    env.ReportPdfWithCharts = [&pdf](const kodra::ReportText& report,
                                     const kodra::cli::ChartRequest& chart) {
      return pdf->PagesWithCharts(report, chart);
    };
    env.ComparisonPdf = [&pdf](const kodra::cli::ComparisonRequest& comparison) {
      return pdf->ComparisonPages(comparison);
    };
  } else {
    env.PdfUnavailable = helper + " is missing";
  }
#endif
  const int status = kodra::cli::RunCli(args, std::cout, std::cerr, env);
  pdf.reset();
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "kodra-cli: standard output cannot be written\n";
    return kodra::cli::ExitFileError;
  }
  return status;
}
