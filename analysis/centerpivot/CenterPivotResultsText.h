#pragma once
// The results section of the center pivot report and the tables and text
// that follow the chart: the percent-timer analysis, the uniformity
// narrative and the other comments.

#include <string>

#include "analysis/centerpivot/CenterPivotResults.h"
#include "analysis/reporttext/ReportText.h"
#include "records/CenterPivotRecord.h"

namespace kodra {

// Average depth, timer setting, calculated flow rate, water application
// efficiency, application rate at the last tower and the three
// coefficients of uniformity. A timer setting that is not a number is left
// out.
std::string ResultsText(CenterPivotRecord& record, const CenterPivotResults& results);

// "Application Rate at Last Tower: " and the rate, as a line; empty when
// the rate is not available.
std::string ApplicationRateText(CenterPivotRecord& record);

// Appends the percent-timer table to `report`; nothing when the chart is
// not available.
void PercentTimerAnalysis(ReportText& report, CenterPivotRecord& record,
                          const CenterPivotResults& results);

// What the uniformity figures and the efficiency mean for this system.
std::string UniformityAnalysisText(const CenterPivotResults& results);

// The comments and recommendations as typed, blank padding included.
std::string OtherCommentsText(const CenterPivotRecord& record);

}  // namespace kodra
