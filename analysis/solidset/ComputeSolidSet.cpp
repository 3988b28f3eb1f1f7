#include "analysis/solidset/ComputeSolidSet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "analysis/common/CheckedMath.h"
#include "analysis/common/CupDepth.h"
#include "analysis/common/EntryCount.h"
#include "analysis/common/LowQuarter.h"
#include "records/FieldText.h"
#include "text/Numbers.h"

namespace kodra {
namespace {

// The steps in the order they fill the results. A failure clears the
// members of its own step and of every later one: a depth list that was not
// finished is cleared whole.
enum class Step { Depths, Average, Christiansen, LowQuarter, ApplicationRate };

void ClearFrom(Step failed, SolidSetResults& results) {
  if (failed <= Step::Depths) std::fill(results.Depths.begin(), results.Depths.end(), 0.0f);
  if (failed <= Step::Average) results.AverageDepth = 0;
  if (failed <= Step::Christiansen) results.ChristiansenCU = 0;
  if (failed <= Step::LowQuarter) results.LowQuarterDU = 0;
  results.ApplicationRate = 0;
}

}  // namespace

RunStatus ComputeSolidSet(SolidSetRecord& record, SolidSetResults& results, const MessageFn& show) {
  return ComputeSolidSet(record, results, show, CountEntries(record.Points));
}

RunStatus ComputeSolidSet(SolidSetRecord& record, SolidSetResults& results, const MessageFn& show,
                          int pointCount) {
  const int n = pointCount;
  results.PointCount = static_cast<std::int16_t>(n);
  std::fill(results.Depths.begin() + n + 1, results.Depths.end(), 0.0f);

  Step step = Step::Depths;
  try {
    // The depths, added up in the same pass, and copied for the low quarter.
    // Sums in 32-bit floats where the center pivot adds in doubles, as the
    // program always has; the figures of the two differ in the last bits.
    float total = 0;
    std::array<float, MaxEntries> depths;
    if (n > 0) {
      const CupDepths cup(ToSingle(ConvertNumber(FieldView(record.GaugeDiameter))));
      bool failed = false;
      for (int i = 1; i <= n; ++i) {
        const float depth = cup.Of(record.Points[i].Volume, failed);
        results.Depths[i] = depth;
        depths[i - 1] = depth;
        total += depth;
      }
      if (failed) cup.RaiseFailure();
    }

    step = Step::Average;
    results.AverageDepth = ToSingle(Divide(total, n));

    step = Step::Christiansen;
    float deviation = 0;
    for (int i = 1; i <= n; ++i) deviation += std::fabs(results.Depths[i] - results.AverageDepth);
    results.ChristiansenCU = ToSingle((1.0 - Divide(deviation, total)) * 100.0);

    step = Step::LowQuarter;
    results.LowQuarterDU = LowQuarterPercentInPlace(
        std::span<float>(depths.data(), static_cast<std::size_t>(n)), results.AverageDepth);

    step = Step::ApplicationRate;
    if (!TestBlank(record.Duration)) {
      const double minutes = ConvertNumber(FieldView(record.Duration));
      results.ApplicationRate = ToSingle(Divide(results.AverageDepth, minutes / 60.0));
    } else {
      results.ApplicationRate = 0;
    }
  } catch (const AnalysisFailure& failure) {
    ClearFrom(step, results);
    ShowRunError(show, failure.Error());
    return Unexpected(failure.Error());
  }
  return {};
}

}  // namespace kodra
