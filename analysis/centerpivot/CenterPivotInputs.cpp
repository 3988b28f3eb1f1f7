#include "analysis/centerpivot/CenterPivotInputs.h"

#include "analysis/common/CheckedMath.h"
#include "analysis/common/CupDepth.h"
#include "records/FieldText.h"
#include "text/Numbers.h"

namespace kodra {

double SpeedAtFullTimer(const CenterPivotRecord& record) {
  const double feet = ConvertNumber(FieldView(record.TravelSpeedFeet));
  const double minutes = ConvertNumber(FieldView(record.TravelSpeedMinutes));
  const double seconds = ConvertNumber(FieldView(record.TravelSpeedSeconds));
  const double timer = ConvertNumber(FieldView(record.PercentTimer));
  const double feetPerHour = Divide(feet, CheckFinite(minutes / 60.0 + seconds / 3600.0));
  return Divide(CheckFinite(feetPerHour * 100.0), timer);
}

double LastTowerCircumference(const CenterPivotRecord& record) {
  return CheckFinite(2.0 * Pi * ConvertNumber(FieldView(record.DistanceToTower)));
}

double PumpedFlow(CenterPivotRecord& record) {
  double flow = 0;
  if (!TestBlank(record.EstFlowRate)) flow = ConvertNumber(FieldView(record.EstFlowRate));
  if (!TestBlank(record.MeasuredFlowRate)) flow = ConvertNumber(FieldView(record.MeasuredFlowRate));
  return flow;
}

}  // namespace kodra
