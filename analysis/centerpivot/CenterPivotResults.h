#pragma once
// The figures of the last center pivot computation, read by the report and
// the export summary after ComputeCenterPivot has filled them.

#include <array>
#include <cstdint>
#include <string>

#include "records/RecordLayout.h"

namespace kodra {

inline constexpr std::size_t CenterPivotTitleWidth = 80;

// One evaluated gauge: copied from the record, with the depth it caught.
struct CenterPivotGauge {
  float Number = 0;
  float Footage = 0;  // feet from the pivot
  float Depth = 0;    // inches
};

// ComputeCenterPivot clears every figure before it starts (a figure added
// here is cleared there too).
struct CenterPivotResults {
  std::string Title = std::string(CenterPivotTitleWidth, ' ');  // blank-padded to 80
  std::int16_t GaugeCount = 0;                            // N, the gauges evaluated (0 to 300)
  std::array<CenterPivotGauge, MaxEntries + 1> Gauges{};  // slot i is gauge i; slot 0 unused
  float AverageDepth = 0;                                 // inches
  float MaximumDepth = 0;                                 // inches
  float ChristiansenCU = 0;                               // percent
  float HeermannHeinCU = 0;                               // percent
  float LowQuarterDU = 0;                                 // percent
  float IrrigatedAcres = 0;                               // 0 when not computed
  float CalculatedFlowRate = 0;                           // GPM; 0 when not computed
  float ApplicationEfficiency = 0;  // fraction (0.85 is 85 %); 0 when not computed
};

}  // namespace kodra
