#include "analysis/common/CheckedMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kodra {
namespace {

// The RunError of a failed conversion.
const RunError& ErrorFor(NumberError error) {
  return error == NumberError::Overflow ? Errors::Overflow : Errors::TypeMismatch;
}

template <class T>
T OrRaise(const Converted<T>& c) {
  if (!c.Ok()) Raise(ErrorFor(c.Error));
  return c.Value;
}

}  // namespace

void Raise(const RunError& error) {
  throw AnalysisFailure(error);
}

double SumOfSmallest(std::vector<float> values, int k) {
  const auto n = static_cast<std::size_t>(std::clamp<long>(k, 0, static_cast<long>(values.size())));
  // Only the k smallest need their order.
  std::nth_element(values.begin(), values.begin() + n, values.end());
  std::sort(values.begin(), values.begin() + n);
  double sum = 0;
  for (std::size_t i = 0; i < n; ++i) sum += values[i];
  return sum;
}

double ConvertNumber(std::string_view text) {
  return OrRaise(ToNumber(text));
}
std::int16_t ConvertInt16(double value) {
  return OrRaise(ToInt16(value));
}
std::int32_t ConvertInt32(double value) {
  return OrRaise(ToInt32(value));
}

double Divide(double a, double b) {
  if (b == 0) Raise(Errors::DivisionByZero);
  return CheckFinite(a / b);
}

float ToSingle(double value) {
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
    Raise(Errors::Overflow);
  }
  return static_cast<float>(value);
}

double CheckFinite(double value) {
  if (!std::isfinite(value)) Raise(Errors::Overflow);
  return value;
}

}  // namespace kodra
