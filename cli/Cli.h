#pragma once
// kodra-cli: the analysis work of the windows from the command line.

#include <ostream>
#include <string>
#include <vector>

#include "cli/CliEnvironment.h"

namespace kodra::cli {

// Runs the tool on `args` (the arguments after the program name), writing
// its output to `out` and its messages to `err`; returns the exit status.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const CliEnvironment& env);

std::string VersionText();

}  // namespace kodra::cli
