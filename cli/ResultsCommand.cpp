#include <cmath>
#include <optional>

#include "analysis/compare/ComparisonText.h"
#include "analysis/compare/ResultFigures.h"
#include "cli/CommandRunner.h"
#include "cli/Commands.h"
#include "cli/FigureJson.h"
#include "cli/JsonFields.h"

namespace kodra::cli {

namespace {

// The columns are the shared list of named figures; a figure a system
// type does not have stays empty (null in JSON). The additional figures
// come after every column (and after status and error in the CSV).
std::string Heading() {
  std::string heading = "file,type";
  for (const char* name : ResultColumnNames) heading += std::string(",") + name;
  heading += ",status,error";
  for (const char* name : AdditionalColumnNames) heading += std::string(",") + name;
  return heading + "\r\n";
}

// How a file's row came out: the status column's word, and the error
// column's text (the line standard error has for the file).
struct RowStatus {
  const char* Word;
  std::string Error;
};
const char* const StatusOk = "ok";
const char* const StatusCheckStopped = "check-stopped";
const char* const StatusComputationFailed = "computation-failed";
const char* const StatusFileError = "file-error";

std::string RowText(const std::string& path, TestType type, const std::optional<ResultRow>& row,
                    const std::optional<AdditionalRow>& additional, const RowStatus& status) {
  // Room for the row at once: some 30 figures of up to 24 characters.
  std::string text;
  constexpr std::size_t Figures = std::size_t{ResultColumnCount} + AdditionalColumnCount;
  text.reserve(path.size() + status.Error.size() + 32 * Figures);
  text += CsvField(path);
  text += ',';
  if (type != TestType::None) text += TestTypeName(type);
  for (int c = 0; c < ResultColumnCount; ++c) {
    text += ',';
    if (row && (*row)[c]) AppendFigureText(text, *(*row)[c]);
  }
  text += ',';
  text += status.Word;
  text += ',';
  text += CsvField(status.Error);
  for (int c = 0; c < AdditionalColumnCount; ++c) {
    text += ',';
    if (additional && (*additional)[c]) AppendFigureText(text, *(*additional)[c]);
  }
  text += "\r\n";
  return text;
}

nlohmann::ordered_json JsonFields(const std::optional<ResultRow>& row,
                                  const std::optional<AdditionalRow>& additional,
                                  const RowStatus& status) {
  return {{"results", ResultsJson(row)},
          {"Additional", AdditionalJson(additional)},
          {"status", status.Word}};
}

FileOutcome ResultsFile(DataFileInput& input, const CommandContext& context,
                        const MessageFn& show) {
  const ComputedFigures computed = ComputeFigures(input.Test(), show);
  const std::optional<ResultRow>& row = computed.Figures;
  FileOutcome outcome;
  RowStatus status{StatusOk, {}};
  if (!row) {
    outcome.Stopped = true;
    if (computed.Reason == NoFigures::CheckStopped) {
      status = {StatusCheckStopped, "the data check stopped the computation"};
    } else {
      status = {StatusComputationFailed, "the computation failed; no figures"};
    }
    outcome.Problem = status.Error;
  }
  // The row is made of the path as given and ASCII figures: already the
  // bytes to write.
  outcome.TextIsFileBytes = true;
  outcome.Text = RowText(input.Path, input.Type, row, computed.Additional, status);
  if (context.Options.Format == OutputFormat::Json) {
    outcome.Fields = JsonFields(row, computed.Additional, status);
  }
  return outcome;
}

// A file that could not be read still has its row, with the reason.
FileOutcome UnusableFile(const DataFileInput& input) {
  const RowStatus status{StatusFileError, input.Error};
  FileOutcome outcome;
  outcome.TextIsFileBytes = true;
  outcome.Text = RowText(input.Path, input.Type, std::nullopt, std::nullopt, status);
  outcome.Fields = JsonFields(std::nullopt, std::nullopt, status);
  return outcome;
}

}  // namespace

int ExecuteResults(const CliOptions& options, const CliEnvironment& env, std::ostream& out,
                   std::ostream& err) {
  CommandShape shape{ResultsFile, true, Heading()};
  shape.Unusable = UnusableFile;
  return RunCommand(options, env, out, err, shape);
}

}  // namespace kodra::cli
