#pragma once
// The text sections of the solid set report, each returned whole with CR LF
// line ends. Every record field a section reads, except `OtherComments`, is
// written back trimmed.

#include <string>

#include "analysis/reporttext/ReportText.h"
#include "analysis/solidset/SolidSetResults.h"
#include "records/SolidSetRecord.h"
#include "records/UserRecord.h"

namespace kodra {

// Title, date of test, file, report date and time, and the two address
// columns (the client's and the user's).
std::string SolidSetHeaderText(SolidSetRecord& record, const UserRecord& user,
                               const std::string& fileName, const ReportClock& clock);
std::string SolidSetFieldText(SolidSetRecord& record);
std::string SolidSetSystemText(SolidSetRecord& record);
std::string SolidSetResultsText(const SolidSetResults& results);
std::string SolidSetExplanationText(const SolidSetResults& results);
// The last text of the report: ends in 80 "=" without a line end.
std::string SolidSetCommentsText(const SolidSetRecord& record);

}  // namespace kodra
