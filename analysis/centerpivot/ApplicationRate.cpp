#include "analysis/centerpivot/ApplicationRate.h"

#include "analysis/centerpivot/CenterPivotInputs.h"
#include "analysis/common/CheckedMath.h"
#include "records/FieldText.h"
#include "text/Numbers.h"

namespace kodra {

std::optional<double> ApplicationRateAtLastTower(CenterPivotRecord& record) {
  try {
    const double flow = PumpedFlow(record);
    const bool noTower = TestBlank(record.DistanceToTower);
    const bool noOverhang = TestBlank(record.LengthOverhang);
    const bool noSprinkler = TestBlank(record.RadiusLastSprinkler);
    if (flow == 0 || noTower || noOverhang || noSprinkler) return std::nullopt;
    const double radius = ConvertNumber(FieldView(record.DistanceToTower)) +
                          ConvertNumber(FieldView(record.LengthOverhang));
    const double wetted = ConvertNumber(FieldView(record.RadiusLastSprinkler));
    return Divide(CheckFinite(flow * 122.5), CheckFinite(radius * wetted));
  } catch (const AnalysisFailure&) {
    return std::nullopt;
  }
}

}  // namespace kodra
