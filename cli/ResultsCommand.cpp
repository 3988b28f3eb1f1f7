#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "analysis/centerpivot/ApplicationRate.h"
#include "analysis/centerpivot/CenterPivotResults.h"
#include "analysis/centerpivot/ComputeCenterPivot.h"
#include "analysis/solidset/ComputeSolidSet.h"
#include "analysis/solidset/SolidSetResults.h"
#include "cli/CommandRunner.h"
#include "cli/Commands.h"
#include "cli/JsonFields.h"

namespace kodra::cli {

namespace {

// The columns, named as the results members are. A figure a system type
// does not have stays empty (null in JSON).
enum Column {
  GaugeCount,
  PointCount,
  AverageDepth,
  ChristiansenCU,
  HeermannHeinCU,
  LowQuarterDU,
  IrrigatedAcres,
  CalculatedFlowRate,
  ApplicationEfficiency,
  ApplicationRate,
  ColumnCount
};

constexpr const char* ColumnNames[ColumnCount] = {
    "GaugeCount",     "PointCount",         "AverageDepth",
    "ChristiansenCU", "HeermannHeinCU",     "LowQuarterDU",
    "IrrigatedAcres", "CalculatedFlowRate", "ApplicationEfficiency",
    "ApplicationRate"};

// A count, a 32-bit result member, or a figure worked out in double
// precision (the application rate at the last tower). Each is written as
// the shortest text that reads back as the same number.
struct Figure {
  enum Kind { Count, Single, Double } Of = Single;
  double Value = 0;
};
using Row = std::array<std::optional<Figure>, ColumnCount>;

Figure CountFigure(int n) {
  return {Figure::Count, static_cast<double>(n)};
}
Figure SingleFigure(float v) {
  return {Figure::Single, v};
}

std::string Heading() {
  std::string heading = "file,type";
  for (const char* name : ColumnNames) heading += std::string(",") + name;
  return heading + ",status,error\r\n";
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

// A path holding a comma, a quote or a line break is quoted, as CSV does.
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string FigureText(const Figure& f) {
  char text[32];
  std::to_chars_result r{};
  switch (f.Of) {
    case Figure::Count: return std::to_string(static_cast<long>(f.Value));
    case Figure::Single:
      r = std::to_chars(text, text + sizeof text, static_cast<float>(f.Value));
      break;
    case Figure::Double: r = std::to_chars(text, text + sizeof text, f.Value); break;
  }
  return std::string(text, r.ptr);
}

nlohmann::ordered_json FigureJson(const Figure& f) {
  switch (f.Of) {
    case Figure::Count: return static_cast<long>(f.Value);
    case Figure::Single: return JsonFigure(static_cast<float>(f.Value));
    case Figure::Double: break;
  }
  return std::isfinite(f.Value) ? nlohmann::ordered_json(f.Value) : nlohmann::ordered_json(nullptr);
}

// The application rate at the last tower stands in the ApplicationRate
// column: the center pivot's rate, as its report prints it.
Row CenterPivotRow(CenterPivotRecord& record, const CenterPivotResults& r) {
  Row row;
  row[GaugeCount] = CountFigure(r.GaugeCount);
  row[AverageDepth] = SingleFigure(r.AverageDepth);
  row[ChristiansenCU] = SingleFigure(r.ChristiansenCU);
  row[HeermannHeinCU] = SingleFigure(r.HeermannHeinCU);
  row[LowQuarterDU] = SingleFigure(r.LowQuarterDU);
  row[IrrigatedAcres] = SingleFigure(r.IrrigatedAcres);
  row[CalculatedFlowRate] = SingleFigure(r.CalculatedFlowRate);
  row[ApplicationEfficiency] = SingleFigure(r.ApplicationEfficiency);
  if (std::optional<double> rate = ApplicationRateAtLastTower(record)) {
    row[ApplicationRate] = Figure{Figure::Double, *rate};
  }
  return row;
}

Row SolidSetRow(const SolidSetResults& r) {
  Row row;
  row[PointCount] = CountFigure(r.PointCount);
  row[AverageDepth] = SingleFigure(r.AverageDepth);
  row[ChristiansenCU] = SingleFigure(r.ChristiansenCU);
  row[LowQuarterDU] = SingleFigure(r.LowQuarterDU);
  row[ApplicationRate] = SingleFigure(r.ApplicationRate);
  return row;
}

// Why a file has no figures.
enum class NoFigures { CheckStopped, ComputationFailed };

struct ComputedFigures {
  std::optional<Row> Figures;
  NoFigures Reason = NoFigures::CheckStopped;
};

// The report's road without its text: the data check (with its boxes),
// then the computation. A computation that fails shows its "Error" box and
// leaves zeros in the members it did not reach, which would read as
// figures; such a file gets no figures at all.
ComputedFigures ComputeFigures(DataFileInput& input, const MessageFn& show) {
  ComputedFigures computed;
  const Expected<DataCheckFindings> found = CheckData(input.Test(), show);
  if (!found || !found->Ok()) return computed;
  computed.Reason = NoFigures::ComputationFailed;
  if (input.CenterPivot) {
    CenterPivotResults results{};
    if (ComputeCenterPivot(*input.CenterPivot, results, show)) {
      computed.Figures = CenterPivotRow(*input.CenterPivot, results);
    }
  } else {
    SolidSetResults results{};
    if (ComputeSolidSet(*input.SolidSet, results, show)) computed.Figures = SolidSetRow(results);
  }
  return computed;
}

std::string RowText(const std::string& path, TestType type, const std::optional<Row>& row,
                    const RowStatus& status) {
  std::string text = CsvField(path) + "," + (type != TestType::None ? TestTypeName(type) : "");
  for (int c = 0; c < ColumnCount; ++c) {
    text += ",";
    if (row && (*row)[c]) text += FigureText(*(*row)[c]);
  }
  return text + "," + status.Word + "," + CsvField(status.Error) + "\r\n";
}

nlohmann::ordered_json JsonFields(const std::optional<Row>& row, const RowStatus& status) {
  nlohmann::ordered_json figures = nullptr;
  if (row) {
    figures = nlohmann::ordered_json::object();
    for (int c = 0; c < ColumnCount; ++c) {
      figures[ColumnNames[c]] = (*row)[c] ? FigureJson(*(*row)[c]) : nullptr;
    }
  }
  return {{"results", figures}, {"status", status.Word}};
}

FileOutcome ResultsFile(DataFileInput& input, const CommandContext& context,
                        const MessageFn& show) {
  const ComputedFigures computed = ComputeFigures(input, show);
  const std::optional<Row>& row = computed.Figures;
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
  outcome.Text = RowText(input.Path, input.Type, row, status);
  if (context.Options.Format == OutputFormat::Json) outcome.Fields = JsonFields(row, status);
  return outcome;
}

// A file that could not be read still has its row, with the reason.
FileOutcome UnusableFile(const DataFileInput& input) {
  const RowStatus status{StatusFileError, input.Error};
  FileOutcome outcome;
  outcome.TextIsFileBytes = true;
  outcome.Text = RowText(input.Path, input.Type, std::nullopt, status);
  outcome.Fields = JsonFields(std::nullopt, status);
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
