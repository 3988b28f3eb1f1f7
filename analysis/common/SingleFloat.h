#pragma once
// Comparisons the program makes in 32-bit floats: the threshold or ratio is
// rounded to a float first, as the measurements are.

#include <cmath>

namespace kodra {

// `value` rounded to the nearest float; beyond the float range it becomes
// an infinity (as the hardware rounds), never undefined.
inline float RoundToSingle(double value) {
  if (std::isnan(value)) return NAN;
  if (std::fabs(value) >= 0x1.ffffffp+127) return value > 0 ? INFINITY : -INFINITY;
  return static_cast<float>(value);
}

}  // namespace kodra
