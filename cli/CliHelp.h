#pragma once
// The --help texts: the whole tool, or one command.

#include <string>

#include "cli/CliOptions.h"

namespace kodra::cli {

std::string HelpText(Command command);

}  // namespace kodra::cli
