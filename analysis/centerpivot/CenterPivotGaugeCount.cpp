#include "analysis/centerpivot/CenterPivotGaugeCount.h"

namespace kodra {

int CountCenterPivotGauges(const CenterPivotRecord& record) {
  for (int i = 1; i <= MaxEntries; ++i) {
    const bool nextZero = i == MaxEntries || record.Gauges[i + 1].Volume == 0;
    if (record.Gauges[i].Volume == 0 && nextZero) return i - 1;
  }
  return MaxEntries;
}

}  // namespace kodra
