#include "analysis/centerpivot/CenterPivotSummary.h"
#include "analysis/reporttext/ReportText.h"
#include "analysis/solidset/SolidSetSummary.h"
#include "app/RunError.h"
#include "cli/CommandRunner.h"
#include "cli/Commands.h"

namespace kodra::cli {

namespace {

FileOutcome ExportFile(DataFileInput& input, const CommandContext&, const MessageFn& show) {
  FileOutcome outcome;
  try {
    if (input.CenterPivot) {
      CenterPivotResults results{};
      outcome.Text = CenterPivotExportSummary(*input.CenterPivot, results, show);
    } else {
      SolidSetResults results{};
      outcome.Text = SolidSetExportSummary(*input.SolidSet, results, show);
    }
  } catch (const AnalysisFailure& failure) {
    // The main window would only say that saving failed; the reason is
    // the data (a grid count that is not a number, too many points).
    outcome.Stopped = true;
    outcome.NoOutput = true;
    outcome.Problem =
        "the export summary cannot be built from this data (" + failure.Error().Description + ")";
    return outcome;
  }
  // The export file ends with one more line end after the text.
  outcome.Text += CRLF;
  return outcome;
}

}  // namespace

int ExecuteExport(const CliOptions& options, const CliEnvironment& env, std::ostream& out,
                  std::ostream& err) {
  return RunCommand(options, env, out, err, {ExportFile});
}

}  // namespace kodra::cli
