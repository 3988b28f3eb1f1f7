#pragma once
// The data check in front of the solid set report: errors stop the report,
// warnings about single readings only ask the user to look again.

#include "analysis/reporttext/DataCheck.h"
#include "app/MessageBox.h"
#include "records/SolidSetRecord.h"

namespace kodra {

// The findings, in the order the checks run, each text ending in CR LF.
// Writes `ClientName`, `GaugeDiameter`, `NumberX` and `NumberY` back
// trimmed. A `NumberX` or `NumberY` that is not a number, or beyond the
// 16-bit range, ends the check by raising AnalysisFailure (no findings are
// returned); the report driver shows it as its "Error" box.
DataCheckFindings FindSolidSetProblems(SolidSetRecord& record);

// Runs FindSolidSetProblems and shows the error box ("Errors in Data"), then
// the warning box ("Possible Errors in Data"), each only when its list holds
// a finding. True when there is no error, that is when the report may be
// built. A failing conversion raises AnalysisFailure before any box.
bool CheckSolidSetData(SolidSetRecord& record, const MessageFn& show);

}  // namespace kodra
