#include "analysis/reporttext/ReportHtml.h"
#include "cli/CommandRunner.h"
#include "cli/Commands.h"
#include "cli/JsonFields.h"
#include "text/Win1252.h"

namespace kodra::cli {

namespace {

FileOutcome ReportFile(DataFileInput& input, const CommandContext& context, const MessageFn& show) {
  // The header prints the file's full path, as the windows hold it.
  const ReportContext where{Utf8ToWin1252(FullPath(input.Path)), context.Clock};
  ReportText report = BuildReport(input.Test(), context.User, where, show).Report;
  FileOutcome outcome;
  if (context.Options.Format == OutputFormat::Html) {
    outcome.Text = ReportHtml(report.Text);
    outcome.TextIsFileBytes = true;
  } else {
    outcome.Text = std::move(report.Text);
  }
  outcome.Stopped = !report.Created();
  if (outcome.Stopped) outcome.Problem = "the data check stopped the report";
  outcome.Fields = {{"built", report.Created()}, {"marks", JsonMarks(report.Marks)}};
  return outcome;
}

}  // namespace

int ExecuteReport(const CliOptions& options, const CliEnvironment& env, std::ostream& out,
                  std::ostream& err) {
  return RunCommand(options, env, out, err, {ReportFile});
}

}  // namespace kodra::cli
