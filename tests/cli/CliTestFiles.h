#pragma once
// The command-line tool's tests: the sample records written into a test's
// scratch folder, and one in-process run of the tool.

#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "samples/SampleRecords.h"
#include "support/TestSupport.h"

namespace kodra::testing {

using samples::SampleCenterPivot;
using samples::SampleSolidSet;
using samples::SampleUser;

template <class Record>
std::string WriteRecordFile(const TempDir& dir, const std::string& name, const Record& r) {
  const std::string path = dir.File(name);
  WriteBytes(path, std::string(reinterpret_cast<const char*>(&r), sizeof r));
  return path;
}

// One in-process run of the tool.
struct CliRun {
  int Status = -1;
  std::string Out;
  std::string Err;
};

// The tool's world for a test: a fixed clock, and `programDir` as the
// tool's own folder (no user.usr there unless a test puts one).
inline cli::CliEnvironment TestEnvironment(const std::string& programDir = {},
                                           bool errIsTerminal = false) {
  cli::CliEnvironment env;
  env.ProgramDir = programDir;
  env.ErrorIsTerminal = errIsTerminal;
  env.Now = [] { return ReportClock{"7/4/2024", "3:05:09 PM"}; };
  return env;
}

inline CliRun RunToolIn(const std::vector<std::string>& args, const cli::CliEnvironment& env) {
  std::ostringstream out, err;
  CliRun run;
  run.Status = cli::RunCli(args, out, err, env);
  run.Out = out.str();
  run.Err = err.str();
  return run;
}

inline CliRun RunTool(const std::vector<std::string>& args, const std::string& programDir = {},
                      bool errIsTerminal = false) {
  return RunToolIn(args, TestEnvironment(programDir, errIsTerminal));
}

}  // namespace kodra::testing
