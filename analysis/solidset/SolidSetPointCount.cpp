#include "analysis/solidset/SolidSetPointCount.h"

namespace kodra {

std::int16_t CountSolidSetPoints(const SolidSetRecord& record) {
  for (int i = 1; i <= MaxEntries; ++i) {
    const float next = i < MaxEntries ? record.Points[i + 1].Volume : 0.0f;
    if (record.Points[i].Volume == 0.0f && next == 0.0f) return static_cast<std::int16_t>(i - 1);
  }
  return MaxEntries;
}

}  // namespace kodra
