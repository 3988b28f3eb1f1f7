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

double SumOfSmallestInOrder(std::vector<float> values, int k) {
  const auto n = static_cast<std::size_t>(std::clamp<long>(k, 0, static_cast<long>(values.size())));
  // Only the k smallest need their order.
  std::nth_element(values.begin(), values.begin() + n, values.end());
  std::sort(values.begin(), values.begin() + n);
  double sum = 0;
  for (std::size_t i = 0; i < n; ++i) sum += values[i];
  return sum;
}

double SumOfSmallest(std::vector<float> values, int k) {
  return SumOfSmallestInPlace(values, k);
}

double SumOfSmallestInPlace(std::span<float> values, int k) {
  const auto n = static_cast<std::size_t>(std::clamp<long>(k, 0, static_cast<long>(values.size())));
  std::nth_element(values.begin(), values.begin() + n, values.end());
  ExactSumCheck check;
  double sum = 0;
  for (std::size_t i = 0; i < n; ++i) {
    check.Add(values[i]);
    sum += values[i];
  }
  if (check.Exact(n)) return sum;
  std::sort(values.begin(), values.begin() + n);
  sum = 0;
  for (std::size_t i = 0; i < n; ++i) sum += values[i];
  return sum;
}

double ConvertNumber(std::string_view text) {
  return OrRaise(ToNumber(text));
}

}  // namespace kodra
