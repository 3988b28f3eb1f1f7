#pragma once
// The solid set report: data check, computation, the text sections, the
// layout map and the colour marks of its cells.

#include <string>

#include "analysis/reporttext/ReportText.h"
#include "analysis/solidset/SolidSetResults.h"
#include "app/MessageBox.h"
#include "records/SolidSetRecord.h"
#include "records/UserRecord.h"

namespace kodra {

inline constexpr const char* SolidSetReportNotCreated = "Errors in data file - report not created.";

// Builds the whole report of `record` (CR LF line ends, Windows-1252) with
// one colour mark per layout cell (Marks[i - 1] is cell i). `fileName` is the
// data file's full path as the header prints it; `clock` gives today's date
// and time in the system's short forms. The record's fields are written back
// trimmed as the writers read them, and `results` is rewritten.
//
// - The data check finds an error (its boxes have been shown), or a count
//   that is not a number stops it (the "Error" box has been shown): Built is
//   false and Text is SolidSetReportNotCreated; nothing is computed.
// - A failed computation has shown its own "Error" box; the report is still
//   written from the results as they stand.
// - A failure while the report is written (a point number outside 1 to 300
//   in the layout map) shows the "Error" box once and ends the work: Text
//   keeps what was written so far, Marks is empty so that nothing is
//   coloured, and Built is true. The window shows that text as it is.
ReportText BuildSolidSetReport(SolidSetRecord& record, SolidSetResults& results,
                               const UserRecord& user, const ReportClock& clock,
                               const MessageFn& show, const std::string& fileName);

}  // namespace kodra
