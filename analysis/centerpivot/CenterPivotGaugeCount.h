#pragma once
#include "records/CenterPivotRecord.h"

namespace kodra {

// The number of gauges of a test: the list ends at the first gauge whose
// volume is zero and whose next gauge's volume is zero too (a gauge after
// 300 counts as zero). A single zero between volumes is a gauge that
// caught nothing, not the end of the list.
int CountCenterPivotGauges(const CenterPivotRecord& record);

}  // namespace kodra
