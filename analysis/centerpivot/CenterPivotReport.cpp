#include "analysis/centerpivot/CenterPivotReport.h"

#include "analysis/centerpivot/CenterPivotHeader.h"
#include "analysis/centerpivot/CenterPivotResultsText.h"
#include "analysis/centerpivot/CheckCenterPivotData.h"
#include "analysis/centerpivot/ComputeCenterPivot.h"
#include "analysis/centerpivot/DataGraph.h"

namespace kodra {
namespace {

// Room for the whole report at once: about 7,000 characters around the
// chart (the comments field may add 2,000 more) and one line of at most
// 80 characters per gauge.
std::size_t ReportReserve(int gauges) {
  return 10 * 1024 + 80 * static_cast<std::size_t>(gauges > 0 ? gauges : 0);
}

}  // namespace

CenterPivotReport BuildCenterPivotReport(CenterPivotRecord& record, const UserRecord& user,
                                         const ReportContext& context, const MessageFn& show) {
  CenterPivotReport built;
  if (!CheckThenCompute(record, built, CheckCenterPivotData, ComputeCenterPivot, show)) {
    return built;
  }
  ReportText& report = built.Report;
  const CenterPivotResults& results = built.Results;
  std::string& text = report.Text;
  text.reserve(ReportReserve(results.GaugeCount));
  AppendCenterPivotHeader(text, record, results, user, context.FileName);
  AppendFieldInformation(text, record, results);
  AppendSystemInformation(text, record);
  AppendResults(text, record, results);
  DataGraphSummary(report, record, results);
  PercentTimerAnalysis(report, record, results);
  AppendUniformityAnalysis(text, results);
  AppendOtherComments(text, record);
  return built;
}

}  // namespace kodra
