#include "analysis/centerpivot/PercentTimerChart.h"

#include "analysis/centerpivot/CenterPivotInputs.h"
#include "analysis/common/CheckedMath.h"
#include "records/FieldText.h"
#include "text/Numbers.h"

namespace kodra {

std::optional<PercentTimerRows> PercentTimerChart(CenterPivotRecord& record,
                                                  const CenterPivotResults& results) {
  const bool noTimer = TestBlank(record.PercentTimer);
  const bool noTower = TestBlank(record.DistanceToTower);
  const bool noFeet = TestBlank(record.TravelSpeedFeet);
  const bool noMinutes = TestBlank(record.TravelSpeedMinutes);
  if (noTimer || noTower || noFeet || noMinutes) return std::nullopt;
  try {
    const double timer = ConvertNumber(FieldView(record.PercentTimer));
    const double hoursAtFull = Divide(LastTowerCircumference(record), SpeedAtFullTimer(record));
    const double inchesAtFull = CheckFinite(RoundHalfEven(results.AverageDepth, 2) * timer / 100.0);
    PercentTimerRows rows;
    rows[0] = {100, inchesAtFull, hoursAtFull};
    for (int r = 1; r < static_cast<int>(rows.size()); ++r) {
      const int setting = 100 - 10 * r;
      const double fraction = setting / 100.0;
      rows[r] = {setting, RoundHalfEven(Divide(inchesAtFull, fraction), 2),
                 RoundHalfEven(Divide(hoursAtFull, fraction), 2)};
    }
    return rows;
  } catch (const AnalysisFailure&) {
    return std::nullopt;
  }
}

}  // namespace kodra
