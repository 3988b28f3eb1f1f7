#include "analysis/solidset/SolidSetReport.h"

#include "analysis/common/CheckedMath.h"
#include "analysis/solidset/CheckSolidSetData.h"
#include "analysis/solidset/ComputeSolidSet.h"
#include "analysis/solidset/SolidSetLayout.h"
#include "analysis/solidset/SolidSetSections.h"

namespace kodra {

SolidSetReport BuildSolidSetReport(SolidSetRecord& record, const UserRecord& user,
                                   const ReportContext& context, const MessageFn& show) {
  SolidSetReport built;
  if (!CheckThenCompute(record, built, CheckSolidSetData, ComputeSolidSet, show)) return built;
  ReportText& report = built.Report;
  const SolidSetResults& results = built.Results;
  try {
    report.Add(SolidSetHeaderText(record, user, context.FileName, context.Clock));
    report.Add(SolidSetFieldText(record));
    report.Add(SolidSetSystemText(record));
    report.Add(SolidSetResultsText(results));
    DrawSolidSetLayout(record, results, report);
    report.Add(SolidSetExplanationText(results));
    report.Add(SolidSetCommentsText(record));
  } catch (const AnalysisFailure& failure) {
    report.Marks.clear();
    report.Outcome = ReportOutcome::WrittenWithoutMap;
    ShowRunError(show, failure.Error());
  }
  return built;
}

}  // namespace kodra
