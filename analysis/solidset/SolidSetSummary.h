#pragma once
// The two plain texts of a solid set test besides the report: the data
// summary the viewer shows and prints, and the comma-separated export.

#include <optional>
#include <string>

#include "analysis/reporttext/ReportText.h"
#include "analysis/solidset/SolidSetResults.h"
#include "app/MessageBox.h"
#include "records/SolidSetRecord.h"

namespace kodra {

// Every entered value of `record` under its label, the grid of collected
// volumes and the two long comment fields, CR LF line ends. `fileName` is the
// data file's full path; `clock` gives the print date and time. Computes
// nothing; the fields it prints trimmed are written back trimmed.
// When it cannot be built (NumberX or NumberY blank or not a number, a
// NumberX of 0, a grid of more than 300 points) it shows the "Error" box
// through `show` and returns nothing: the caller shows no summary.
std::optional<std::string> SolidSetDataSummary(SolidSetRecord& record, const std::string& fileName,
                                               const ReportClock& clock, const MessageFn& show);

// Recomputes `results` from `record` (no data check; a failed computation
// shows its own "Error" box and the lines are written from what `results`
// then holds) and lists one line per grid position, "c,r,depth", X position
// first, depth of point k as 0.00. No heading line.
// NumberX or NumberY that does not convert to a 16-bit whole number (a blank
// one included), or a grid of more than 300 points, raises AnalysisFailure
// for the caller to report; no text is returned then.
std::string SolidSetExportSummary(SolidSetRecord& record, SolidSetResults& results,
                                  const MessageFn& show);

}  // namespace kodra
