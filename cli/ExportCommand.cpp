#include "analysis/reporttext/ReportText.h"
#include "cli/CommandRunner.h"
#include "cli/Commands.h"

namespace kodra::cli {

namespace {

FileOutcome ExportFile(DataFileInput& input, const CommandContext&, const MessageFn& show) {
  FileOutcome outcome;
  Expected<std::string> text = ExportSummary(input.Test(), show);
  if (!text) {
    // The main window would only say that saving failed; the reason is
    // the data (a grid count that is not a number, too many points).
    outcome.Stopped = true;
    outcome.NoOutput = true;
    outcome.Problem =
        "the export summary cannot be built from this data (" + text.Error().Description + ")";
    return outcome;
  }
  // The export file ends with one more line end after the text.
  outcome.Text = std::move(*text) + std::string(CRLF);
  return outcome;
}

}  // namespace

int ExecuteExport(const CliOptions& options, const CliEnvironment& env, std::ostream& out,
                  std::ostream& err) {
  return RunCommand(options, env, out, err, {ExportFile});
}

}  // namespace kodra::cli
