#include "cli/CommandRunner.h"
#include "cli/Commands.h"
#include "cli/JsonFields.h"

namespace kodra::cli {

namespace {

nlohmann::ordered_json JsonList(const std::vector<std::string>& findings) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const std::string& f : findings) list.push_back(JsonText(f));
  return list;
}

// The findings under two headings, each as the check wrote it.
std::string CheckText(const DataCheckFindings& findings) {
  if (findings.Errors.empty() && findings.Warnings.empty()) {
    return "No errors or warnings.\r\n";
  }
  std::string text;
  if (!findings.Errors.empty()) text += "Errors:\r\n" + JoinFindings(findings.Errors);
  if (!findings.Warnings.empty()) {
    if (!text.empty()) text += "\r\n";
    text += "Warnings:\r\n" + JoinFindings(findings.Warnings);
  }
  return text;
}

FileOutcome CheckFile(DataFileInput& input, const CommandContext& context, const MessageFn& show) {
  FileOutcome outcome;
  // The findings are this command's output; the two boxes the windows
  // show for them are only listed in the JSON "messages".
  const MessageFn boxes = context.Options.Format == OutputFormat::Json ? show : MessageFn{};
  Expected<DataCheckFindings> checked = CheckData(input.Test(), boxes);
  if (!checked) {
    // A grid count that is not a number ends the check; the report
    // shows this box and creates no report.
    if (!boxes) ShowRunError(show, checked.Error());
    outcome.Text =
        "The data check could not be completed (" + checked.Error().Description + ").\r\n";
    outcome.Stopped = true;
    outcome.Fields = {{"ok", false},
                      {"errors", nlohmann::ordered_json::array()},
                      {"warnings", nlohmann::ordered_json::array()}};
    return outcome;
  }
  const DataCheckFindings& findings = *checked;
  outcome.Text = CheckText(findings);
  outcome.Stopped = !findings.Ok();
  outcome.Fields = {{"ok", findings.Ok()},
                    {"errors", JsonList(findings.Errors)},
                    {"warnings", JsonList(findings.Warnings)}};
  return outcome;
}

}  // namespace

int ExecuteCheck(const CliOptions& options, const CliEnvironment& env, std::ostream& out,
                 std::ostream& err) {
  return RunCommand(options, env, out, err, {CheckFile});
}

}  // namespace kodra::cli
