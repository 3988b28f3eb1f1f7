#pragma once
// The checked conversions and arithmetic of the computations. A failure
// ends the work in progress by raising the matching RunError as an
// AnalysisFailure, which the analysis catches where the work is driven and
// returns (and shows) once: it never leaves the analysis's entry points.

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "base/RunError.h"
#include "text/Numbers.h"

namespace kodra {

class AnalysisFailure : public std::exception {
 public:
  explicit AnalysisFailure(RunError error) : error_(std::move(error)) {}
  const RunError& Error() const { return error_; }
  const char* what() const noexcept override { return error_.Description.c_str(); }

 private:
  RunError error_;
};

[[noreturn]] void Raise(const RunError& error);

// The conversions of text/Numbers.h for the computations: a failure raises
// the matching RunError (TypeMismatch, Overflow) as an AnalysisFailure.
double ConvertNumber(std::string_view text);
// Inline: the layout map numbers every cell.
inline std::int16_t ConvertInt16(double value) {
  const Converted<std::int16_t> c = ToInt16(value);
  if (!c.Ok()) Raise(Errors::Overflow);
  return c.Value;
}
inline std::int32_t ConvertInt32(double value) {
  const Converted<std::int32_t> c = ToInt32(value);
  if (!c.Ok()) Raise(Errors::Overflow);
  return c.Value;
}

// Raises Overflow unless `value` is finite; returns it. Inline, with the
// two below: the computations use them for every catch can.
inline double CheckFinite(double value) {
  if (!(std::fabs(value) <= std::numeric_limits<double>::max())) Raise(Errors::Overflow);
  return value;
}
// a / b, raising DivisionByZero when b is 0 and Overflow when the quotient
// is not finite.
inline double Divide(double a, double b) {
  if (b == 0) Raise(Errors::DivisionByZero);
  return CheckFinite(a / b);
}
// Narrows to a 32-bit float, raising Overflow when the value is out of its
// range or not a number.
inline float ToSingle(double value) {
  // One comparison: not a number compares false too.
  if (!(std::fabs(value) <= std::numeric_limits<float>::max())) Raise(Errors::Overflow);
  return static_cast<float>(value);
}

// Whether a sum of floats comes out exact in a double whatever the order
// they are added in. Every float is a whole multiple of the step of the
// smallest nonzero magnitude among them, and that step is more than 2^-24
// of it. So when the largest magnitude is at most 2^20 times the smallest,
// and there are fewer than 2^9 of them, every partial sum is a multiple of
// that step below 2^53 steps: exact, in any order and of any of them.
// Infinities and values that are not numbers are never exact.
class ExactSumCheck {
 public:
  void Add(float value) {
    const float magnitude = std::fabs(value);
    if (magnitude != 0 && magnitude < smallest_) smallest_ = magnitude;
    if (!(magnitude <= largest_)) largest_ = magnitude;
  }
  bool Exact(std::size_t count) const {
    constexpr std::size_t MostExactCount = 512;
    constexpr float MostExactSpread = 0x1p20f;
    return count < MostExactCount && largest_ <= std::numeric_limits<float>::max() &&
           (largest_ == 0 || largest_ <= double{smallest_} * MostExactSpread);
  }

 private:
  float smallest_ = std::numeric_limits<float>::infinity();
  float largest_ = 0;
};

// The sum of the `k` smallest values, added in ascending order (as after
// sorting them all), for the low-quarter uniformity. `k` is clamped to the
// number of values.
double SumOfSmallest(std::vector<float> values, int k);
// The same over values the caller no longer needs in their order: they may
// be reordered in place, without a copy. A selection of the k smallest,
// added as they come when ExactSumCheck says they may be and sorted
// otherwise: of the ways to one low quarter the one of fewest instructions
// (SumOfSmallestByBuckets takes less time over tests that vary).
double SumOfSmallestInPlace(std::span<float> values, int k);
// The same by a sort every time: slower, kept to check SumOfSmallest against.
double SumOfSmallestInOrder(std::vector<float> values, int k);

}  // namespace kodra
