#pragma once
#include <optional>

#include "records/CenterPivotRecord.h"

namespace kodra {

// Inches per hour applied at the end of the last span: the pumped flow
// (measured, else estimated) times 122.5 over the radius to the end of the
// last span (`DistanceToTower` + `LengthOverhang`, without the end gun)
// times `RadiusLastSprinkler`. Nothing when there is no flow, a field is
// blank or not a number, or the divisor is zero. The blank tests write the
// trimmed text back into `record`.
std::optional<double> ApplicationRateAtLastTower(CenterPivotRecord& record);

}  // namespace kodra
