#pragma once
// The check a center pivot test passes before its report is written:
// errors stop the report, warnings point at missing data that leaves parts
// of the report out and at gauge readings that look wrong.

#include "analysis/reporttext/DataCheck.h"
#include "app/MessageBox.h"
#include "records/CenterPivotRecord.h"

namespace kodra {

// The errors and warnings in the order the boxes list them, each with its
// own line end(s). Every field tested for blankness is written back into
// `record` trimmed.
DataCheckFindings FindCenterPivotProblems(CenterPivotRecord& record);

// Shows the errors in an "Errors in Data" box, then the warnings in a
// "Possible Errors in Data" box (each only when there is something to
// show), through `show`. True when there was no error: the report may be
// created whatever the warnings say.
bool CheckCenterPivotData(CenterPivotRecord& record, const MessageFn& show);

}  // namespace kodra
