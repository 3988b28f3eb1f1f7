#include "analysis/reporttext/ReportText.h"
#include "cli/CommandRunner.h"
#include "cli/Commands.h"

namespace kodra::cli {

namespace {

FileOutcome ExportFile(DataFileInput& input, const CommandContext& context, const MessageFn& show) {
  FileOutcome outcome;
  // The export runs the computation without a data check first; when it
  // fails it shows the one "Error" box and the lines computed so far are
  // written, as the main window writes them.
  bool computed = true;
  const MessageFn watching = [&](const std::string& title, const std::string& text, MsgIcon icon,
                                 MsgButtons buttons) {
    if (title == "Error" && icon == MsgIcon::Critical) computed = false;
    return show(title, text, icon, buttons);
  };
  Expected<std::string> text = ExportSummary(input.Test(), watching);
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
  if (!computed) {
    outcome.Stopped = true;
    outcome.Problem = "the computation failed; the export summary is written as far as it got";
  }
  if (context.Options.Format == OutputFormat::Json) outcome.Fields = {{"computed", computed}};
  return outcome;
}

}  // namespace

int ExecuteExport(const CliOptions& options, const CliEnvironment& env, std::ostream& out,
                  std::ostream& err) {
  return RunCommand(options, env, out, err, {ExportFile});
}

}  // namespace kodra::cli
