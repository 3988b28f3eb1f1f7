#include "analysis/reporttext/ReportHtml.h"
#include "cli/CommandRunner.h"
#include "cli/Commands.h"
#include "cli/JsonFields.h"
#include "richtext/PlainRichText.h"
#include "richtext/RtfWriter.h"
#include "text/Win1252.h"

namespace kodra::cli {

namespace {

// The report as the report window's Save As writes it: the text in Courier
// New 9 points, each mark in its colour.
std::string ReportRtf(const ReportText& report) {
  RichFormat format;
  format.Font = "Courier New";
  format.Points = 9;
  std::vector<ColourSpan> spans;
  for (const ColourMark& mark : report.Marks) {
    const std::optional<Rgb> rgb = ColourOf(mark.Code);
    if (!rgb || mark.Start < 0 || mark.Length <= 0) continue;
    spans.push_back({static_cast<std::size_t>(mark.Start),
                     static_cast<std::size_t>(mark.Length),
                     {rgb->R, rgb->G, rgb->B}});
  }
  return WriteRtf(PlainTextRichText(report.Text, format, spans));
}

FileOutcome ReportFile(DataFileInput& input, const CommandContext& context, const MessageFn& show,
                       const CliEnvironment& env) {
  // The header prints the file's full path, as the windows hold it.
  const ReportContext where{Utf8ToWin1252(FullPath(input.Path)), context.Clock};
  ReportText report = BuildReport(input.Test(), context.User, where, show).Report;
  FileOutcome outcome;
  switch (context.Options.Format) {
    case OutputFormat::Html: outcome.Text = ReportHtml(report.Text); break;
    case OutputFormat::Rtf: outcome.Text = ReportRtf(report); break;
    case OutputFormat::Pdf: outcome.Text = env.ReportPdf(report); break;
    default: outcome.Text = std::move(report.Text); break;
  }
  outcome.TextIsFileBytes = context.Options.Format == OutputFormat::Html ||
                            context.Options.Format == OutputFormat::Rtf ||
                            context.Options.Format == OutputFormat::Pdf;
  outcome.Stopped = !report.Created();
  if (outcome.Stopped) outcome.Problem = "the data check stopped the report";
  outcome.Fields = {{"built", report.Created()}, {"marks", JsonMarks(report.Marks)}};
  return outcome;
}

}  // namespace

int ExecuteReport(const CliOptions& options, const CliEnvironment& env, std::ostream& out,
                  std::ostream& err) {
  if (options.Format == OutputFormat::Pdf && !env.ReportPdf) {
    err << "kodra-cli: the pdf format is not available: this kodra-cli was built without the "
           "windows\n";
    return ExitFileError;
  }
  return RunCommand(
      options, env, out, err,
      {[&env](DataFileInput& input, const CommandContext& context, const MessageFn& show) {
        return ReportFile(input, context, show, env);
      }});
}

}  // namespace kodra::cli
