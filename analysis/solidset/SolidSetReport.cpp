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
  std::string& text = report.Text;
  // Room for a map of up to 300 points in rows of 80 characters, and the
  // comments field (3,000 characters); a larger map reserves its own.
  text.reserve(16 * 1024);
  try {
    AppendSolidSetHeader(text, record, user, context.FileName, context.Clock);
    AppendSolidSetField(text, record);
    AppendSolidSetSystem(text, record);
    AppendSolidSetResults(text, results);
    DrawSolidSetLayout(record, results, report);
    AppendSolidSetExplanation(text, results);
    AppendSolidSetComments(text, record);
  } catch (const AnalysisFailure& failure) {
    report.Marks.clear();
    report.Outcome = ReportOutcome::WrittenWithoutMap;
    ShowRunError(show, failure.Error());
  }
  return built;
}

}  // namespace kodra
