#include "analysis/reporttext/ReportHtml.h"
#include "analysis/reporttext/ReportRichText.h"
#include "cli/CommandRunner.h"
#include "cli/Commands.h"
#include "richtext/RtfWriter.h"
#include "text/Win1252.h"

namespace kodra::cli {

namespace {

// The report as the report window's Save As writes it.
std::string ReportRtf(const ReportText& report) {
  return WriteRtf(ReportRichText(report));
}

FileOutcome ReportFile(DataFileInput& input, const CommandContext& context, const MessageFn& show,
                       const CliEnvironment& env) {
  // The header prints the file's full path, as the windows hold it.
  const ReportContext where{Utf8ToWin1252(FullPath(input.Path, context.Cwd)), context.Clock};
  EitherReport built = BuildReport(input.Test(), context.User, where, show);
  ReportText& report = built.Report;
  const OutputFormat format = context.Options.Format;
  FileOutcome outcome;
  switch (format) {
    case OutputFormat::Html: outcome.Text = ReportHtml(report.Text); break;
    case OutputFormat::Rtf: outcome.Text = ReportRtf(report); break;
    case OutputFormat::Pdf: {
      Expected<std::string, std::string> pdf = env.ReportPdf(report);
      if (pdf && !pdf->empty()) {
        outcome.Text = std::move(*pdf);
      } else {
        outcome.Failed = true;
        outcome.NoOutput = true;
        outcome.Problem = "the pdf pages could not be made";
        if (!pdf) outcome.Problem += " (" + pdf.Error() + ")";
        return outcome;
      }
      break;
    }
    default: outcome.Text = std::move(report.Text); break;
  }
  outcome.TextIsFileBytes =
      format == OutputFormat::Html || format == OutputFormat::Rtf || format == OutputFormat::Pdf;
  // The window writes what it has when the computation (or the writing)
  // failed, after its "Error" box: so does the tool, but it says so.
  const bool computed = report.Created() && built.Computation.Ok();
  const bool whole = computed && report.Outcome != ReportOutcome::WrittenWithoutMap;
  outcome.Stopped = !whole;
  if (!report.Created()) {
    outcome.Problem = "the data check stopped the report";
  } else if (!computed) {
    outcome.Problem = "the computation failed; the report is written as far as it got";
  } else if (!whole) {
    outcome.Problem = "the report could not be written whole; it is written as far as it got";
  }
  if (format == OutputFormat::Json) {
    outcome.Fields = {{"built", report.Created()}, {"computed", computed}};
    outcome.HasMarks = true;
    outcome.Marks = std::move(report.Marks);
  }
  return outcome;
}

}  // namespace

int ExecuteReport(const CliOptions& options, const CliEnvironment& env, std::ostream& out,
                  std::ostream& err) {
  if (options.Format == OutputFormat::Pdf && !env.ReportPdf) {
    err << "kodra-cli: the pdf format is not available: "
        << (env.PdfUnavailable.empty() ? "this kodra-cli was built without the windows"
                                       : env.PdfUnavailable)
        << "\n";
    return ExitFileError;
  }
  CommandShape shape{
      [&env](DataFileInput& input, const CommandContext& context, const MessageFn& show) {
        return ReportFile(input, context, show, env);
      }};
  // The pages are laid out one report at a time.
  shape.OneThread = options.Format == OutputFormat::Pdf;
  return RunCommand(options, env, out, err, shape);
}

}  // namespace kodra::cli
