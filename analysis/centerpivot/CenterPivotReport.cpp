#include "analysis/centerpivot/CenterPivotReport.h"

#include "analysis/centerpivot/CenterPivotHeader.h"
#include "analysis/centerpivot/CenterPivotResultsText.h"
#include "analysis/centerpivot/CheckCenterPivotData.h"
#include "analysis/centerpivot/ComputeCenterPivot.h"
#include "analysis/centerpivot/DataGraph.h"

namespace kodra {

CenterPivotReport BuildCenterPivotReport(CenterPivotRecord& record, const UserRecord& user,
                                         const ReportContext& context, const MessageFn& show) {
  CenterPivotReport built;
  if (!CheckThenCompute(record, built, CheckCenterPivotData, ComputeCenterPivot, show)) {
    return built;
  }
  ReportText& report = built.Report;
  const CenterPivotResults& results = built.Results;
  report.Text.reserve(32 * 1024);  // a 300-gauge report is about 24,000 characters
  report.Add(CenterPivotHeaderText(record, results, user, context.FileName));
  report.Add(FieldInformationText(record, results));
  report.Add(SystemInformationText(record));
  report.Add(ResultsText(record, results));
  DataGraphSummary(report, record, results);
  PercentTimerAnalysis(report, record, results);
  report.Add(UniformityAnalysisText(results));
  report.Add(OtherCommentsText(record));
  return built;
}

}  // namespace kodra
