#include "analysis/centerpivot/ComputeCenterPivot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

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

// What the figures add up over the gauges, gathered in the pass that
// works out the depths.
struct GaugeSums {
  double Depths = 0;    // the depths
  float Largest = 0;    // the largest depth
  double Weights = 0;   // the footages
  double Weighted = 0;  // each depth times its footage
};

// Each gauge's number and footage, and the depth its volume gives, also
// into `depths` (gauge i at i - 1) for the low quarter.
GaugeSums WorkOutDepths(const CenterPivotRecord& record, CenterPivotResults& results,
                        float* depths) {
  const int n = results.GaugeCount;
  const CupDepths cup(ToSingle(ConvertNumber(FieldView(record.GaugeDiameter))));
  GaugeSums sums;
  sums.Largest = -std::numeric_limits<float>::infinity();
  bool failed = false;
  for (int i = 1; i <= n; ++i) {
    const GaugeEntry& entry = record.Gauges[i];
    const float depth = cup.Of(entry.Volume, failed);
    results.Gauges[i] = {entry.Number, entry.Footage, depth};
    depths[i - 1] = depth;
    sums.Depths += depth;
    if (depth > sums.Largest) sums.Largest = depth;
    sums.Weights += entry.Footage;
    sums.Weighted += double{depth} * entry.Footage;
  }
  if (failed) cup.RaiseFailure();
  if (n <= 0) sums.Largest = 0;
  return sums;
}

// The same, all or nothing: a diameter or a depth that fails leaves every
// gauge the count reaches at zero.
GaugeSums ComputeDepths(const CenterPivotRecord& record, CenterPivotResults& results,
                        float* depths) {
  try {
    return WorkOutDepths(record, results, depths);
  } catch (const AnalysisFailure&) {
    std::fill(results.Gauges.begin() + 1, results.Gauges.begin() + results.GaugeCount + 1,
              CenterPivotGauge{});
    throw;
  }
}

// Every figure back to zero, so that a failure leaves zeros rather than an
// earlier test's figures in the steps it did not reach; the gauges the
// count reaches are left to ComputeDepths, which writes each of them (or
// zeroes them). A figure added to CenterPivotResults is cleared here too.
void StartFromNothing(CenterPivotResults& results, int count) {
  results.Title.assign(CenterPivotTitle);
  results.Title.resize(CenterPivotTitleWidth, ' ');
  results.GaugeCount = static_cast<std::int16_t>(count);
  results.Gauges[0] = {};
  std::fill(results.Gauges.begin() + count + 1, results.Gauges.end(), CenterPivotGauge{});
  results.AverageDepth = 0;
  results.MaximumDepth = 0;
  results.ChristiansenCU = 0;
  results.HeermannHeinCU = 0;
  results.LowQuarterDU = 0;
  results.IrrigatedAcres = 0;
  results.CalculatedFlowRate = 0;
  results.ApplicationEfficiency = 0;
}

// How far the gauges' depths lie from the average, and (each weighted by
// its footage) from the weighted mean, added up in one pass. Apart from its
// caller, whose figures would take the registers it needs.
[[gnu::noinline]] std::pair<double, double> Deviations(const CenterPivotResults& results,
                                                       float average, double mean) {
  double deviation = 0, weightedDeviation = 0;
  for (int i = 1; i <= results.GaugeCount; ++i) {
    const CenterPivotGauge& gauge = results.Gauges[i];
    deviation += std::fabs(gauge.Depth - double{average});
    weightedDeviation += gauge.Footage * std::fabs(gauge.Depth - mean);
  }
  return {deviation, weightedDeviation};
}

// The largest depth, the average, the Christiansen CU, the low-quarter DU
// and the Heermann and Hein CU (each gauge weighted by its distance from
// the pivot), checked in that order; the deviations of both CUs are added
// up in one pass.
void ComputeUniformity(CenterPivotResults& results, const GaugeSums& sums,
                       std::span<float> depths) {
  const int n = results.GaugeCount;
  const float average = ToSingle(Divide(sums.Depths, n));
  results.MaximumDepth = sums.Largest;
  results.AverageDepth = average;
  // The weighted mean is checked below, before its deviation is used.
  const double mean = sums.Weighted / sums.Weights;
  const auto [deviation, weightedDeviation] = Deviations(results, average, mean);
  results.ChristiansenCU = ToSingle((1.0 - Divide(CheckFinite(deviation), sums.Depths)) * 100.0);

  results.LowQuarterDU = LowQuarterPercentInPlace(depths, average);

  // Raises where the weighted mean above is no number to go by.
  static_cast<void>(Divide(CheckFinite(sums.Weighted), CheckFinite(sums.Weights)));
  results.HeermannHeinCU =
      ToSingle((1.0 - Divide(CheckFinite(weightedDeviation), sums.Weighted)) * 100.0);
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
  return ComputeCenterPivot(record, results, show, CountEntries(record.Gauges));
}

RunStatus ComputeCenterPivot(CenterPivotRecord& record, CenterPivotResults& results,
                             const MessageFn& show, int gaugeCount) {
  StartFromNothing(results, gaugeCount);
  try {
    std::array<float, MaxEntries> depths;
    const GaugeSums sums = ComputeDepths(record, results, depths.data());
    const auto n = static_cast<std::size_t>(std::max<int>(results.GaugeCount, 0));
    ComputeUniformity(results, sums, std::span<float>(depths.data(), n));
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
