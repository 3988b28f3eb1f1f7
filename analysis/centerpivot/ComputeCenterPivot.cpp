#include "analysis/centerpivot/ComputeCenterPivot.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "analysis/centerpivot/CenterPivotGaugeCount.h"
#include "analysis/centerpivot/CenterPivotInputs.h"
#include "app/Numbers.h"
#include "records/FieldText.h"

namespace kodra {
namespace {

constexpr double Pi = 3.14159265358979;
constexpr double InchesPerCentimetre = 0.393700787;
constexpr double SquareFeetPerAcre = 43560;
constexpr double GpmPerAcreInchPerHour = 453;

// Step 3: the gauges' numbers, footages and depths. All or nothing.
void ComputeDepths(const CenterPivotRecord& record, CenterPivotResults& results) {
  const int n = results.GaugeCount;
  const float diameter = ToSingle(ConvertNumber(ReadField(record.GaugeDiameter)));
  auto gauges = results.Gauges;
  for (int i = 1; i <= n; ++i) {
    const GaugeEntry& entry = record.Gauges[i];
    gauges[i] = {entry.Number, entry.Footage, DepthFromVolume(entry.Volume, diameter)};
  }
  results.Gauges = gauges;
}

// Steps 4 and 5: largest depth, average and Christiansen CU.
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

// Step 7: each gauge weighted by its distance from the pivot.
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

// Step 8: the circle out to the end gun's reach. Every radius field is
// tested, so each is written back trimmed.
void ComputeIrrigatedAcres(CenterPivotRecord& record, CenterPivotResults& results) {
  const bool noTower = TestBlank(record.DistanceToTower);
  const bool noOverhang = TestBlank(record.LengthOverhang);
  const bool noEndGun = TestBlank(record.EndGunRadius);
  if (noTower || noOverhang || noEndGun) {
    results.IrrigatedAcres = 0;
    return;
  }
  const double radius = ConvertNumber(ReadField(record.DistanceToTower)) +
                        ConvertNumber(ReadField(record.LengthOverhang)) +
                        ConvertNumber(ReadField(record.EndGunRadius));
  results.IrrigatedAcres = ToSingle(CircleAcres(radius));
}

}  // namespace

float DepthFromVolume(float volume, float diameter) {
  const double area = Pi * (double{diameter} * diameter);  // the square is exact: one rounding
  return ToSingle(Divide(4.0 * volume, area) * InchesPerCentimetre);
}

void ComputeLowQuarter(CenterPivotResults& results) {
  const int n = results.GaugeCount;
  if (n < 1 || n > MaxEntries) Raise(Errors::SubscriptOutOfRange);
  std::vector<float> depths;
  depths.reserve(n);
  for (int i = 1; i <= n; ++i) depths.push_back(results.Gauges[i].Depth);
  const int k = std::max<int>(ConvertInt16(n / 4.0), 1);
  const double lowest = SumOfSmallest(std::move(depths), k);
  const double mean = Divide(lowest, k);
  results.LowQuarterDU = ToSingle(Divide(mean, results.AverageDepth) * 100.0);
}

double CircleAcres(double radius) {
  return radius * radius * Pi / SquareFeetPerAcre;
}

double FlowFromDepth(double acres, double inches, double hours) {
  return Divide(CheckFinite(acres * GpmPerAcreInchPerHour * inches), hours);
}

void ComputeFlowRate(CenterPivotRecord& record, CenterPivotResults& results) {
  results.CalculatedFlowRate = 0;
  try {
    const double timer = ConvertNumber(ReadField(record.PercentTimer));
    const double speed = SpeedAtFullTimer(record);
    const double hoursAtFull = Divide(LastTowerCircumference(record), speed);
    const double hours = Divide(hoursAtFull, timer / 100.0);
    double acres = 0;
    if (!TestBlank(record.TotalAcres)) acres = ConvertNumber(ReadField(record.TotalAcres));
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
  results.GaugeCount = static_cast<std::int16_t>(CountCenterPivotGauges(record));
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
