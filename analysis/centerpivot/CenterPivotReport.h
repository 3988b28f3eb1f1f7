#pragma once
// The center pivot report as the report window shows it.

#include <string>

#include "analysis/centerpivot/CenterPivotResults.h"
#include "analysis/reporttext/ReportText.h"
#include "app/MessageBox.h"
#include "records/CenterPivotRecord.h"
#include "records/UserRecord.h"

namespace kodra {

inline constexpr const char* ReportNotCreatedText = "Errors in data file - report not created.";

// Checks `record` (its boxes shown through `show`); when the check finds an
// error the result is not Built and its text is "Errors in data file -
// report not created.". Otherwise computes `results` (a failure shows its
// "Error" box and the report is written from the results as they stand)
// and writes the header (with `user`'s details and `fileName`, the data
// file's full path), field, system and results sections, the data graph,
// the percent-timer analysis, the uniformity narrative and the comments:
// CR LF line ends, Windows-1252 bytes, and a colour mark over each gauge's
// bar (Marks[i - 1] for gauge i). Fields tested for blankness are written
// back into `record` trimmed.
ReportText BuildCenterPivotReport(CenterPivotRecord& record, CenterPivotResults& results,
                                  const UserRecord& user, const MessageFn& show,
                                  const std::string& fileName);

}  // namespace kodra
