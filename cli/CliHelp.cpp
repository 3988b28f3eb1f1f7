#include "cli/CliHelp.h"

namespace kodra::cli {

namespace {

constexpr const char* Usage = R"(Usage: kodra-cli COMMAND FILE... [OPTIONS]

Evaluates KODRA center pivot (.cpd) and solid set (.ssd) test files as the
windows do. Each file is handled on its own.

Commands:
  report    the report as the report window shows it (--format text|json|html|rtf|pdf)
  check     the error and warning lists of the data check (--format text|json)
  summary   the data summary (--format text|json)
  export    the export summary, as "Export Summary" writes it (--format text|json)
  results   one row of computed figures per file (--format csv|json)
  chart     the charts of each test as a picture (--format png|svg|pdf)
  compare   2 to 12 tests of one type side by side (--format text|csv|json|pdf)

Run 'kodra-cli COMMAND --help' for the details of one command.
)";

constexpr const char* CommonOptions = R"(
Options:
  -f, --format FORMAT     output format (see above)
  -o, --output OUT        write to OUT instead of standard output: a file for one
                          input, a folder (one output per input) for several;
                          "-" is standard output
  -t, --type TYPE         centerPivot or solidSet, whatever the file names end in
                          (otherwise .cpd and .ssd, in any case, tell the type)
  -u, --user FILE         user details (a user.usr) for the report headers; by
                          default the windows' user.usr (beside kodra-cli, or in
                          ~/.local/share/KODRA when kodra-cli's folder cannot be
                          written), else blank
  -j, --jobs N            handle N files at once (default: one per core); the
                          output is the same whatever N
      --files-from LIST   also the files LIST names, one a line ("-": standard
                          input), after those on the command line
      --null              the names in LIST each end in a NUL byte, not a line end
      --date TEXT         today's date in the solid set texts (default: now, M/D/YYYY)
      --time TEXT         the time in the solid set texts (default: now, h:mm:ss AM/PM)
      --size WxH          chart: the picture's width and height in pixels
      --charts            report --format pdf: a page of charts after the report
      --encoding ENC      utf-8 (default) or windows-1252, the program's own bytes;
                          JSON is always UTF-8 and HTML always the report window's file
  -h, --help              this text
  -V, --version           the version

Message boxes the windows would show go to standard error as "Title: text"
(with --format json they are listed in "messages" instead). With many files
and standard error on a terminal, a progress line is shown there.

Exit status: 0 every file reported (warnings allowed); 1 a data check (or the
data) stopped some output, or a computation failed; 2 a usage or file error.
)";

const char* CommandUsage(Command command) {
  switch (command) {
    case Command::Report:
      return R"(Usage: kodra-cli report FILE... [--format text|json|html|rtf|pdf [--charts]] [-o OUT] [OPTIONS]

The report exactly as the report window shows it. text: the report text.
html: the file "Save as HTML" writes (Windows-1252, with &, < and > escaped).
rtf: the report in Courier New 9 pt with its colours, as "Save As" writes it.
pdf: the pages "Print" makes, on Letter paper with one-inch margins; with
--charts, a page of the test's charts follows them (as "Save as PDF..." with
"Add Charts to PDF" writes it), when the test has charts.
json: {"file", "type", "text", "marks": [{"code", "start", "length"}, ...],
"messages": [...], "built", "computed"}; offsets count characters of the text,
CR LF as two. A data check that finds errors leaves "Errors in data file -
report not created." as the text, and the exit status is 1. A computation that
fails (the "Error" box) leaves the report as the window shows it, "computed"
false and exit status 1.
--additional appends the "Additional Figures" section after the report's own
text, as the report window's "Add Additional Figures" does, in every format.
)";
    case Command::Check:
      return R"(Usage: kodra-cli check FILE... [--format text|json] [OPTIONS]

The error and warning lists of the data check, each finding as the check wrote
it. json adds "ok", "errors" and "warnings" to "file", "type", "text" and
"messages" (the boxes the windows would show). Exit status 1 when some file
has errors.
)";
    case Command::Summary:
      return R"(Usage: kodra-cli summary FILE... [--format text|json] [-o OUT] [OPTIONS]

The data summary the main window's "Print Data Summary" shows.
)";
    case Command::Export:
      return R"(Usage: kodra-cli export FILE... [--format text|json] [-o OUT] [OPTIONS]

The export summary as the main window's "Export Summary" writes it, final line
end included: one comma-separated line per gauge or grid point. A computation
that fails (the "Error" box) leaves the lines computed so far, exit status 1
and, in JSON, "computed" false.
)";
    case Command::Results:
      return R"(Usage: kodra-cli results FILE... [--format csv|json] [-o OUT] [OPTIONS]

One row per file with the computed figures: file, type, GaugeCount,
PointCount, AverageDepth, ChristiansenCU, HeermannHeinCU, LowQuarterDU,
IrrigatedAcres, CalculatedFlowRate, ApplicationEfficiency, ApplicationRate,
status, error.
The data check runs first. A figure the system type does not have, and every
figure of a file the check stopped or whose computation failed, is left empty
(null in JSON); such a file gives exit status 1. For a center pivot,
ApplicationRate is the application rate at the last tower. Every input has its
row, in input order, with status (ok, check-stopped, computation-failed or
file-error) and error (why it has no figures); CSV has a heading row, JSON is
always an array; -o names one file for the whole table.
After error come the additional figures: Average, Smallest, Largest,
StandardDeviation, CoefficientOfVariation, StatisticalUniformity, LowHalfDU,
BelowBand, WithinBand, AboveBand, AreaWeightedAverage, AreaWeightedLowQuarterDU,
MovingAverageCU, PELQ, SchedulingCoefficient1, SchedulingCoefficient2,
SchedulingCoefficient5, SchedulingCoefficient10, SchedulingCoefficientDriest;
in JSON the object "Additional" beside "results", the scheduling coefficients
as "SchedulingCoefficient": {"1", "2", "5", "10", "Driest"}. Those a system
type does not have, or its readings cannot give, are empty (null).
)";
    case Command::Chart:
      return R"(Usage: kodra-cli chart FILE... [--format png|svg|pdf] [--size WxH] [-o OUT] [OPTIONS]

The charts of each test, as the Charts window shows them, one under the
other: for a center pivot the depth each gauge caught against its distance
from the pivot, coloured as the report colours it, with the average, the
+/-20 % limits, the low-quarter average and the last tower; for a solid set a
map of the grid on a colour scale with contours; for both the distribution
curve. png (default) and svg: one picture of --size pixels (default
1200x900). pdf: one Letter page with one-inch margins. The report is built
first, with its checks and boxes: a test whose report the data check stops,
or whose computation fails, has no charts (exit status 1). With several files,
-o names a folder, each picture named after its file (pivot.cpd.png).
)";
    case Command::Compare:
      return R"(Usage: kodra-cli compare FILE... [--reference N] [--format text|csv|json|pdf] [-o FILE] [OPTIONS]

2 to 12 tests of one type side by side, each with every figure results gives
and its change from the reference test (N counted from 1 in the order the
files are given; the first by default): this test's value minus the
reference's, in the figure's own unit. The reference's type is the
comparison's; a test of the other type, one the data check stops, one whose
computation fails and a file that cannot be read are left out with the
reason (on standard error, and in the output), the others still compared,
and the exit status is 1. A reference that cannot be compared is an error
(exit status 2).
text: a table like the report's, 80 columns and four tests a block, each
change with "better" or "worse" where the figure has a better direction
(higher CU, DU, UCs, low-half DU, PELQ, efficiency, gauges within the band;
lower CV, scheduling coefficients, gauges below or above the band); depths,
counts, acres, flow and rates are neither.
csv: one row per figure, named as the results columns are, with its unit and
better direction (higher, lower or neither), then a value and a change column
per test; rows for the identity (Test, type, ClientName, FieldName,
DateOfTest, Reference) come first and a LeftOut row per test left out last.
json: {"Reference": N, "Tests": [{"file", "type", "results", "Additional",
"Change": {"results", "Additional"}}], "LeftOut": [{"file", "reason"}]}.
pdf: the Compare Tests window's pages: the text table on Letter pages with
one-inch margins, a block of tests that would not fit moved to the next page,
then a page of the tests' charts (the pivots' depths overlaid, the grids' maps
side by side on one colour scale).
A change that rounds to zero at the decimals shown is no change ("+0.0", no
word); the csv and json changes are the differences as computed.
-o names one file for the whole comparison.
)";
    case Command::None: break;
  }
  return Usage;
}

}  // namespace

std::string HelpText(Command command) {
  return std::string(CommandUsage(command)) + CommonOptions;
}

}  // namespace kodra::cli
