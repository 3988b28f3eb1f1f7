#pragma once
// The loop every command shares: each file is read and handled on its own,
// its message boxes are echoed or kept, and its output goes to standard
// output, to the -o file or into the -o folder. A file that cannot be used
// costs one line on standard error and the others are still handled.

#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "analysis/reporttext/ReportText.h"
#include "app/MessageBox.h"
#include "cli/CliEnvironment.h"
#include "cli/CliOptions.h"
#include "cli/DataFileInput.h"
#include "records/UserRecord.h"

namespace kodra::cli {

// What a command needs besides the file: its options, the user's details
// for the report headers and "today" for the solid set texts.
struct CommandContext {
  const CliOptions& Options;
  UserRecord User{};
  ReportClock Clock;
};

struct FileOutcome {
  std::string Text;              // Windows-1252 text with CR LF line ends
  bool TextIsFileBytes = false;  // written exactly as it is (the HTML, RTF or PDF file)
  nlohmann::ordered_json Fields = nlohmann::ordered_json::object();  // added to the JSON object
  bool Stopped = false;   // the data stopped this file's output
  bool NoOutput = false;  // nothing to write (no file is made); JSON still lists it
  std::string Problem;    // a line for standard error (the output is incomplete)
};

using FileHandler =
    std::function<FileOutcome(DataFileInput&, const CommandContext&, const MessageFn&)>;

// How the outputs of several files are put together.
struct CommandShape {
  FileHandler Handle;
  // One table for all files (results): the heading comes once and every
  // file adds its row; otherwise each file has an output of its own.
  bool OneTable = false;
  std::string TableHeading;  // with its line end
};

int RunCommand(const CliOptions& options, const CliEnvironment& env, std::ostream& out,
               std::ostream& err, const CommandShape& shape);

}  // namespace kodra::cli
