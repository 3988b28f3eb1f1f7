// kodra-cli: the analysis work of KODRA's windows from the command line.

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "cli/Cli.h"
#ifdef KODRA_CLI_PDF
#include "report/ReportPdf.h"
#endif

namespace {

// The folder that holds the executable, where user.usr is looked for.
std::string ProgramDir(const char* argv0) {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv0, ec);
  return exe.parent_path().string();
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  kodra::cli::CliEnvironment env;
  env.ProgramDir = ProgramDir(argc > 0 ? argv[0] : "kodra-cli");
  env.ErrorIsTerminal = ::isatty(STDERR_FILENO) == 1;
#ifdef KODRA_CLI_PDF
  env.ReportPdf = kodra::ReportPdfBytes;
#endif
  const int status = kodra::cli::RunCli(args, std::cout, std::cerr, env);
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "kodra-cli: standard output cannot be written\n";
    return kodra::cli::ExitFileError;
  }
  return status;
}
