#pragma once
// Quantities several center pivot figures take from the record's typed
// numbers. Each raises AnalysisFailure (type mismatch, division by zero,
// overflow); the caller decides what a failure means for its figure.

#include "records/CenterPivotRecord.h"

namespace kodra {

// Feet per hour the last tower travels at a 100 % timer setting: the timed
// run (`TravelSpeedFeet` over `TravelSpeedMinutes` and `TravelSpeedSeconds`)
// scaled from the test's `PercentTimer`. The four fields are converted
// without a blank test, so a blank one fails.
double SpeedAtFullTimer(const CenterPivotRecord& record);

// Feet around the circle the last tower travels (`DistanceToTower`).
double LastTowerCircumference(const CenterPivotRecord& record);

// GPM pumped: the measured flow rate when given, else the estimated one,
// else 0. Both blank tests write the trimmed text back into `record`.
double PumpedFlow(CenterPivotRecord& record);

}  // namespace kodra
