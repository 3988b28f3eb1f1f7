#pragma once
#include <array>
#include <optional>

#include "analysis/centerpivot/CenterPivotResults.h"
#include "records/CenterPivotRecord.h"

namespace kodra {

// One row of the percent-timer chart: at `Timer` percent, one revolution
// applies `Inches` and takes `Hours`.
struct PercentTimerRow {
  int Timer = 0;
  double Inches = 0;
  double Hours = 0;
};

// Timer 100, 90, ... 10.
using PercentTimerRows = std::array<PercentTimerRow, 10>;

// The chart from the test's timer setting, timed run and distance to the
// last tower, and `AverageDepth`. Row 1 (100 %) holds the inches one
// revolution applies at full speed (the average rounded to 2 decimals,
// scaled by the test's setting) and the hours it takes; the other rows
// scale both by the setting and are rounded to 2 decimals. Every rounding
// here goes halves to even. Nothing when `PercentTimer`, `DistanceToTower`,
// `TravelSpeedFeet` or `TravelSpeedMinutes` is blank (each is tested and
// written back trimmed), or when a figure is not a number or divides by
// zero.
std::optional<PercentTimerRows> PercentTimerChart(CenterPivotRecord& record,
                                                  const CenterPivotResults& results);

}  // namespace kodra
