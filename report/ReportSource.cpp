#include "report/ReportSource.h"

#include <QLocale>

#include "analysis/centerpivot/CenterPivotReport.h"
#include "analysis/centerpivot/CenterPivotSummary.h"
#include "analysis/solidset/SolidSetReport.h"
#include "analysis/solidset/SolidSetSummary.h"

namespace kodra {

std::optional<WindowReport> BuildWindowReport(SharedState& state, const MessageFn& show,
                                              const ReportClock& clock) {
  switch (state.FileType) {
    case TestType::CenterPivot:
      return WindowReport{BuildCenterPivotReport(state.CenterPivotData, state.UserSettings,
                                                 {state.CenterPivotFileName, clock}, show)
                              .Report,
                          state.CenterPivotFileName};
    case TestType::SolidSet:
      return WindowReport{BuildSolidSetReport(state.SolidSetData, state.UserSettings,
                                              {state.SolidSetFileName, clock}, show)
                              .Report,
                          state.SolidSetFileName};
    case TestType::None: break;
  }
  return std::nullopt;
}

ReportClock ClockText(const QDateTime& now) {
  const QLocale locale = QLocale::system();
  return {locale.toString(now.date(), QLocale::ShortFormat).toStdString(),
          locale.toString(now.time(), QLocale::ShortFormat).toStdString()};
}

std::optional<std::string> DataSummaryFor(SharedState& state, TestType type,
                                          const ReportClock& clock, const MessageFn& show) {
  Expected<std::string> summary =
      type == TestType::SolidSet
          ? SolidSetDataSummary(state.SolidSetData, {state.SolidSetFileName, clock}, show)
          : CenterPivotDataSummary(state.CenterPivotData, {state.CenterPivotFileName, clock}, show);
  if (!summary) return std::nullopt;
  return std::move(summary).Value();
}

}  // namespace kodra
