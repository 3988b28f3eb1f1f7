#pragma once
// Water caught in a round catch can, as both analyses measure it.

#include "analysis/common/CheckedMath.h"

namespace kodra {

inline constexpr double Pi = 3.14159265358979;
inline constexpr double InchesPerCentimetre = 0.393700787;

// Inches of water in a round cup of `diameter` cm that caught `volume` cc:
// four times the volume over pi times the squared diameter (the square of
// a float is exact in a double, so the area is rounded once). Raises
// AnalysisFailure for a zero diameter or a depth no float holds. Inline:
// both computations call it for every catch can.
inline float DepthFromVolume(float volume, float diameter) {
  const double area = Pi * (double{diameter} * diameter);
  return ToSingle(Divide(4.0 * volume, area) * InchesPerCentimetre);
}

}  // namespace kodra
