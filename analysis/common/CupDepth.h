#pragma once
// Water caught in a round catch can, as both analyses measure it.

#include "analysis/common/CheckedMath.h"

namespace kodra {

inline constexpr double Pi = 3.14159265358979;
inline constexpr double InchesPerCentimetre = 0.393700787;

// The depths of the catch cans of one test, in a round cup of `diameter`
// cm: the cup's area worked out once, and the checks made once for all the
// cans rather than for each.
class CupDepths {
 public:
  explicit CupDepths(float diameter) : area_(Pi * (double{diameter} * diameter)) {}

  // Inches of water in the cup when it caught `volume` cc: four times the
  // volume over the area (the square of a float is exact in a double, so
  // the area is rounded once). 0, and `failed` set, for a depth no float
  // holds or a zero diameter.
  float Of(float volume, bool& failed) const {
    const double depth = 4.0 * volume / area_ * InchesPerCentimetre;
    // One comparison: not a number compares false too.
    if (!(std::fabs(depth) <= std::numeric_limits<float>::max())) {
      failed = true;
      return 0;
    }
    return static_cast<float>(depth);
  }

  // Raises what a failed depth stands for: DivisionByZero for a zero
  // diameter, Overflow for a depth beyond a float (or not a number).
  [[noreturn]] void RaiseFailure() const {
    Raise(area_ == 0 ? Errors::DivisionByZero : Errors::Overflow);
  }

 private:
  double area_;
};

// The depth of one can, raising AnalysisFailure where CupDepths::Of fails.
inline float DepthFromVolume(float volume, float diameter) {
  const CupDepths cup(diameter);
  bool failed = false;
  const float depth = cup.Of(volume, failed);
  if (failed) cup.RaiseFailure();
  return depth;
}

}  // namespace kodra
