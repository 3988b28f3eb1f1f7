#pragma once
// Font sizes as RTF counts them, shared by the writer and the reader.

#include <cmath>

namespace kodra {

// RTF counts font sizes in half points: \fs18 is 9 pt. A document that names
// no size is in 12 pt.
inline constexpr int RtfDefaultHalfPoints = 24;
// 1638 pt, the largest size word processors offer.
inline constexpr int RtfMaxHalfPoints = 3276;

// `points` in half points, rounded and kept within 1 to the largest size; a
// size that is not a number above 0 gives the default.
inline int RtfHalfPoints(double points) {
  if (!(points > 0) || !std::isfinite(points)) return RtfDefaultHalfPoints;
  const double half = std::round(points * 2);
  if (half < 1) return 1;
  if (half > RtfMaxHalfPoints) return RtfMaxHalfPoints;
  return static_cast<int>(half);
}

}  // namespace kodra
