#include "analysis/centerpivot/ComputeCenterPivot.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "analysis/centerpivot/CenterPivotInputs.h"
#include "analysis/common/CheckedMath.h"
#include "analysis/common/CupDepth.h"
#include "analysis/common/EntryCount.h"
#include "analysis/common/LowQuarter.h"
#include "records/FieldText.h"
#include "text/Numbers.h"

namespace kodra {
namespace {

constexpr double SquareFeetPerAcre = 43560;
constexpr double GpmPerAcreInchPerHour = 453;

// Each gauge's number and footage, and the depth its volume gives. All
// or nothing: a depth that fails leaves every gauge at zero.
void ComputeDepths(const CenterPivotRecord& record, CenterPivotResults& results) {
  const int n = results.GaugeCount;
  const float diameter = ToSingle(ConvertNumber(FieldView(record.GaugeDiameter)));
  int i = 1;
  try {
    for (; i <= n; ++i) {
      const GaugeEntry& entry = record.Gauges[i];
      results.Gauges[i] = {entry.Number, entry.Footage, DepthFromVolume(entry.Volume, diameter)};
    }
  } catch (const AnalysisFailure&) {
    std::fill(results.Gauges.begin() + 1, results.Gauges.begin() + i, CenterPivotGauge{});
    throw;
  }
}

// The largest depth, the average and the Christiansen CU.
void ComputeAverageAndChristiansen(CenterPivotResults& results) {
  const int n = results.GaugeCount;
  double sum = 0;
  float largest = n > 0 ? results.Gauges[1].Depth : 0.0f;
  for (int i = 1; i <= n; ++i) {
    const float depth = results.Gauges[i].Depth;
    sum += depth;
    if (depth > largest) largest = depth;
  }
  const float average = ToSingle(Divide(sum, n));
  results.MaximumDepth = largest;
  results.AverageDepth = average;

  double deviation = 0;
  for (int i = 1; i <= n; ++i) deviation += std::fabs(results.Gauges[i].Depth - double{average});
  results.ChristiansenCU = ToSingle((1.0 - Divide(CheckFinite(deviation), sum)) * 100.0);
}

// The Heermann and Hein CU: each gauge weighted by its distance from the
// pivot.
void ComputeHeermannHein(CenterPivotResults& results) {
  const int n = results.GaugeCount;
  double weights = 0, weighted = 0;
  for (int i = 1; i <= n; ++i) {
    weights += results.Gauges[i].Footage;
    weighted += double{results.Gauges[i].Depth} * results.Gauges[i].Footage;
  }
  const double mean = Divide(CheckFinite(weighted), CheckFinite(weights));
  double deviation = 0;
  for (int i = 1; i <= n; ++i) {
    deviation += results.Gauges[i].Footage * std::fabs(results.Gauges[i].Depth - mean);
  }
  results.HeermannHeinCU = ToSingle((1.0 - Divide(CheckFinite(deviation), weighted)) * 100.0);
}

// The irrigated acres: the circle out to the end gun's reach. Every radius
// field is tested, so each is written back trimmed.
void ComputeIrrigatedAcres(CenterPivotRecord& record, CenterPivotResults& results) {
  const bool noTower = TestBlank(record.DistanceToTower);
  const bool noOverhang = TestBlank(record.LengthOverhang);
  const bool noEndGun = TestBlank(record.EndGunRadius);
  if (noTower || noOverhang || noEndGun) {
    results.IrrigatedAcres = 0;
    return;
  }
  const double radius = ConvertNumber(FieldView(record.DistanceToTower)) +
                        ConvertNumber(FieldView(record.LengthOverhang)) +
                        ConvertNumber(FieldView(record.EndGunRadius));
  results.IrrigatedAcres = ToSingle(CircleAcres(radius));
}

// The low-quarter DU of the gauges' depths.
void ComputeLowQuarter(CenterPivotResults& results) {
  std::vector<float> depths(static_cast<std::size_t>(std::max<int>(results.GaugeCount, 0)));
  for (std::size_t i = 0; i < depths.size(); ++i) depths[i] = results.Gauges[i + 1].Depth;
  results.LowQuarterDU = LowQuarterPercent(std::move(depths), results.AverageDepth);
}

}  // namespace

double CircleAcres(double radius) {
  return radius * radius * Pi / SquareFeetPerAcre;
}

double FlowFromDepth(double acres, double inches, double hours) {
  return Divide(CheckFinite(acres * GpmPerAcreInchPerHour * inches), hours);
}

void ComputeFlowRate(CenterPivotRecord& record, CenterPivotResults& results) {
  results.CalculatedFlowRate = 0;
  try {
    const double timer = ConvertNumber(FieldView(record.PercentTimer));
    const double speed = SpeedAtFullTimer(record);
    const double hoursAtFull = Divide(LastTowerCircumference(record), speed);
    const double hours = Divide(hoursAtFull, timer / 100.0);
    double acres = 0;
    if (!TestBlank(record.TotalAcres)) acres = ConvertNumber(FieldView(record.TotalAcres));
    if (results.IrrigatedAcres > 0) acres = results.IrrigatedAcres;
    if (acres != 0 && results.AverageDepth != 0 && hours != 0) {
      results.CalculatedFlowRate = ToSingle(FlowFromDepth(acres, results.AverageDepth, hours));
    }
  } catch (const AnalysisFailure&) {
    results.CalculatedFlowRate = 0;
  }
}

void ComputeApplicationEfficiency(CenterPivotRecord& record, CenterPivotResults& results) {
  results.ApplicationEfficiency = 0;
  try {
    const double pumped = PumpedFlow(record);
    if (results.CalculatedFlowRate != 0 && pumped != 0) {
      results.ApplicationEfficiency = ToSingle(Divide(results.CalculatedFlowRate, pumped));
    }
  } catch (const AnalysisFailure&) {
    results.ApplicationEfficiency = 0;
  }
}

RunStatus ComputeCenterPivot(CenterPivotRecord& record, CenterPivotResults& results,
                             const MessageFn& show) {
  // Start from nothing, so a failure leaves zeros rather than an earlier
  // test's figures in the steps it did not reach.
  results = CenterPivotResults{};
  results.Title = CenterPivotTitle;
  results.Title.resize(CenterPivotTitleWidth, ' ');
  results.GaugeCount = static_cast<std::int16_t>(CountEntries(record.Gauges));
  try {
    ComputeDepths(record, results);
    ComputeAverageAndChristiansen(results);
    ComputeLowQuarter(results);
    ComputeHeermannHein(results);
    ComputeIrrigatedAcres(record, results);
  } catch (const AnalysisFailure& failure) {
    ShowRunError(show, failure.Error());
    return Unexpected(failure.Error());
  }
  ComputeFlowRate(record, results);
  ComputeApplicationEfficiency(record, results);
  return {};
}

}  // namespace kodra
