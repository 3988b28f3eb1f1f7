#include "analysis/solidset/SolidSetReport.h"

#include "analysis/solidset/CheckSolidSetData.h"
#include "analysis/solidset/ComputeSolidSet.h"
#include "analysis/solidset/SolidSetLayout.h"
#include "analysis/solidset/SolidSetSections.h"

namespace kodra {

ReportText BuildSolidSetReport(SolidSetRecord& record, SolidSetResults& results,
                               const UserRecord& user, const ReportClock& clock,
                               const MessageFn& show, const std::string& fileName) {
  ReportText report;
  bool checked = false;
  try {
    checked = CheckSolidSetData(record, show);
  } catch (const AnalysisFailure& failure) {
    ShowRunError(show, failure.Error());
  }
  if (!checked) {
    report.Text = SolidSetReportNotCreated;
    return report;
  }

  report.Built = true;
  ComputeSolidSet(record, results, show);
  try {
    report.Add(SolidSetHeaderText(record, user, fileName, clock));
    report.Add(SolidSetFieldText(record));
    report.Add(SolidSetSystemText(record));
    report.Add(SolidSetResultsText(results));
    DrawSolidSetLayout(record, results, report);
    report.Add(SolidSetExplanationText(results));
    report.Add(SolidSetCommentsText(record));
  } catch (const AnalysisFailure& failure) {
    report.Marks.clear();
    ShowRunError(show, failure.Error());
  }
  return report;
}

}  // namespace kodra
