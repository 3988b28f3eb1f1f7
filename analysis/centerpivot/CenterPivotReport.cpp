#include "analysis/centerpivot/CenterPivotReport.h"

#include "analysis/centerpivot/CenterPivotHeader.h"
#include "analysis/centerpivot/CenterPivotResultsText.h"
#include "analysis/centerpivot/CheckCenterPivotData.h"
#include "analysis/centerpivot/ComputeCenterPivot.h"
#include "analysis/centerpivot/DataGraph.h"

namespace kodra {

ReportText BuildCenterPivotReport(CenterPivotRecord& record, CenterPivotResults& results,
                                  const UserRecord& user, const MessageFn& show,
                                  const std::string& fileName) {
  ReportText report;
  if (!CheckCenterPivotData(record, show)) {
    report.Text = ReportNotCreatedText;
    report.Built = false;
    return report;
  }
  ComputeCenterPivot(record, results, show);
  report.Built = true;
  report.Text.reserve(32 * 1024);  // a 300-gauge report is about 24,000 characters
  report.Add(CenterPivotHeaderText(record, results, user, fileName));
  report.Add(FieldInformationText(record, results));
  report.Add(SystemInformationText(record));
  report.Add(ResultsText(record, results));
  DataGraphSummary(report, record, results);
  PercentTimerAnalysis(report, record, results);
  report.Add(UniformityAnalysisText(results));
  report.Add(OtherCommentsText(record));
  return report;
}

}  // namespace kodra
