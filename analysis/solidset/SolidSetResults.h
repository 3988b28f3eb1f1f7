#pragma once
// The figures of the last solid set computation, read by the report and the
// export summary after ComputeSolidSet has filled them.

#include <array>
#include <cstdint>

#include "records/RecordLayout.h"

namespace kodra {

struct SolidSetResults {
  std::int16_t PointCount = 0;                 // N, the points evaluated (0 to 300)
  std::array<float, MaxEntries + 1> Depths{};  // inches caught at point i; entry 0 unused
  float AverageDepth = 0;                      // mean depth of points 1 to N, inches
  float ChristiansenCU = 0;                    // percent
  float LowQuarterDU = 0;                      // percent
  float ApplicationRate = 0;                   // inches per hour; 0 when the duration is blank
};

}  // namespace kodra
