#pragma once
// The "Data and Graph Summary" of the center pivot report: one line per
// gauge with its distance, its depth and a bar of "#" scaled to a rounded
// axis, a "|" standing at the average's column through the whole chart,
// and a colour mark over every bar (red below 80 % of the average, blue
// above 120 %, green between).

#include <array>
#include <string>
#include <string_view>

#include "analysis/centerpivot/CenterPivotResults.h"
#include "analysis/reporttext/ReportText.h"
#include "records/CenterPivotRecord.h"

namespace kodra {

inline constexpr int GraphWidth = 60;  // characters of a bar that stands for `Top`

struct GraphScale {
  float Largest = 0;             // the largest depth
  float Factor = 0;              // power of ten bringing `Largest` into 1 to 10; 0 when none does
  int Count = 0;                 // ticks on the axis: 3, 4 or 5; 0 when there is no scale
  std::array<float, 6> Ticks{};  // Ticks[1..Count], inches; Ticks[0] unused
  float Top = 0;                 // the last tick
};

// The axis for a largest depth of `largest` inches. A depth outside
// 0.00001 to 1000000 (zero, negative, not a number) has no scale: Count 0.
GraphScale ComputeGraphScale(float largest);

// `character` repeated value / top * width times, rounded halves to even;
// empty when that is not a positive count.
std::string BarText(char character, int width, double value, double top);

// Appends the chart to `report` and marks each gauge's bar with its line
// end, Marks[i - 1] for gauge i. Without a scale (no usable largest depth)
// nothing is appended; with an average too small to reach half a character
// the chart has no average mark.
void DataGraphSummary(ReportText& report, const CenterPivotRecord& record,
                      const CenterPivotResults& results);

}  // namespace kodra
