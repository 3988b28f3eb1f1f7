#pragma once
// The text sections of the solid set report, each appended to the report
// text with CR LF line ends. Every record field a section reads, except
// `OtherComments`, is written back trimmed.

#include <string>
#include <string_view>

#include "analysis/reporttext/ReportText.h"
#include "analysis/solidset/SolidSetResults.h"
#include "records/SolidSetRecord.h"
#include "records/UserRecord.h"

namespace kodra {

// Title, date of test, file, report date and time, and the two address
// columns (the client's and the user's).
void AppendSolidSetHeader(std::string& text, SolidSetRecord& record, const UserRecord& user,
                          std::string_view fileName, const ReportClock& clock);
void AppendSolidSetField(std::string& text, SolidSetRecord& record);
void AppendSolidSetSystem(std::string& text, SolidSetRecord& record);
void AppendSolidSetResults(std::string& text, const SolidSetResults& results);
void AppendSolidSetExplanation(std::string& text, const SolidSetResults& results);
// The last text of the report: ends in 80 "=" without a line end.
void AppendSolidSetComments(std::string& text, const SolidSetRecord& record);

}  // namespace kodra
