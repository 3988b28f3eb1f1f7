#pragma once
// The results section of the center pivot report and the tables and text
// that follow the chart: the percent-timer analysis, the uniformity
// narrative and the other comments. Each is appended to the report text
// with CR LF line ends.

#include <string>

#include "analysis/centerpivot/CenterPivotResults.h"
#include "analysis/reporttext/ReportText.h"
#include "records/CenterPivotRecord.h"

namespace kodra {

// Average depth, timer setting, calculated flow rate, water application
// efficiency, application rate at the last tower (when it is available)
// and the three coefficients of uniformity. A timer setting that is not a
// number is left out.
void AppendResults(std::string& text, CenterPivotRecord& record, const CenterPivotResults& results);

// Appends the percent-timer table to `report`; nothing when the chart is
// not available.
void PercentTimerAnalysis(ReportText& report, CenterPivotRecord& record,
                          const CenterPivotResults& results);

// What the uniformity figures and the efficiency mean for this system.
void AppendUniformityAnalysis(std::string& text, const CenterPivotResults& results);

// The comments and recommendations as typed, blank padding included.
void AppendOtherComments(std::string& text, const CenterPivotRecord& record);

}  // namespace kodra
