#include "cli/CommandRunner.h"
#include "cli/Commands.h"
#include "text/Win1252.h"

namespace kodra::cli {

namespace {

FileOutcome SummaryFile(DataFileInput& input, const CommandContext& context,
                        const MessageFn& show) {
  const ReportContext where{Utf8ToWin1252(FullPath(input.Path, context.Cwd)), context.Clock};
  FileOutcome outcome;
  Expected<std::string> summary = DataSummary(input.Test(), where, show);
  if (summary) {
    outcome.Text = std::move(*summary);
  } else {
    // The "Error" box has been shown; like the windows, no summary.
    outcome.Stopped = true;
    outcome.NoOutput = true;
    outcome.Problem = "the data summary cannot be built from this data";
  }
  return outcome;
}

}  // namespace

int ExecuteSummary(const CliOptions& options, const CliEnvironment& env, std::ostream& out,
                   std::ostream& err) {
  return RunCommand(options, env, out, err, {SummaryFile});
}

}  // namespace kodra::cli
