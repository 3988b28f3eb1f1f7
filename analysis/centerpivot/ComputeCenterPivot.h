#pragma once
// The center pivot computation: gauge count, depths, average and largest
// depth, Christiansen and Heermann-Hein uniformity, low-quarter DU,
// irrigated acres, calculated flow rate and water application efficiency.

#include "analysis/centerpivot/CenterPivotResults.h"
#include "base/Expected.h"
#include "base/MessageBox.h"
#include "records/CenterPivotRecord.h"

namespace kodra {

inline constexpr const char* CenterPivotTitle = "Center Pivot Water Application Uniformity Test";

// Rewrites `results` from `record`. A failure up to the irrigated acres (a
// gauge diameter or radius that is not a number, no gauges, a zero
// diameter, depths or footages that sum to zero, an overflow) ends the work
// at that step and shows the one "Error" box through `show`: the members of
// the steps before it hold their new values, those of the failing step and
// every later one are zero, so no earlier test's figures remain; the
// failure is returned too. The flow rate and the efficiency fail silently,
// leaving 0. The blank tests write the trimmed text of the fields they test
// back into `record`.
RunStatus ComputeCenterPivot(CenterPivotRecord& record, CenterPivotResults& results,
                             const MessageFn& show);
// The same with the gauges counted already: `gaugeCount` is CountEntries
// of the record's gauges, as the data check counts them.
RunStatus ComputeCenterPivot(CenterPivotRecord& record, CenterPivotResults& results,
                             const MessageFn& show, int gaugeCount);

// Acres of a circle of `radius` feet.
double CircleAcres(double radius);

// `CalculatedFlowRate`: the GPM that puts `AverageDepth` on the acres
// (`IrrigatedAcres` when computed, else the estimated `TotalAcres`) in the
// hours one revolution takes at the test's timer setting. 0 when any input
// is missing, is not a number, or is zero.
void ComputeFlowRate(CenterPivotRecord& record, CenterPivotResults& results);

// GPM that applies `inches` over `acres` in `hours`. Raises AnalysisFailure
// for zero hours.
double FlowFromDepth(double acres, double inches, double hours);

// `ApplicationEfficiency`: `CalculatedFlowRate` over the pumped flow (the
// measured flow rate wins over the estimate); 0 when either is missing,
// zero or not a number.
void ComputeApplicationEfficiency(CenterPivotRecord& record, CenterPivotResults& results);

}  // namespace kodra
