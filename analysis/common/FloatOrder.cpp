#include "analysis/common/FloatOrder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

#include "analysis/common/CheckedMath.h"

namespace kodra {
namespace {

constexpr std::uint32_t SignBit = 0x80000000u;

// A value and its position as one number in the order wanted: the float's
// bits turned into an unsigned key in the float's order (negatives turned
// over below the positives, -0 as 0), the position below them.
std::uint64_t KeyOf(float value, std::size_t position) {
  auto bits = std::bit_cast<std::uint32_t>(value);
  if (bits == SignBit) bits = 0;
  const std::uint32_t key = (bits & SignBit) != 0 ? ~bits : bits | SignBit;
  return (std::uint64_t{key} << 16) | position;
}

// Sorts the keys of one bucket: most hold one or two.
void SortBucket(std::uint64_t* first, std::uint64_t* last) {
  constexpr std::ptrdiff_t FewKeys = 12;
  if (last - first > FewKeys) {
    std::sort(first, last);
    return;
  }
  for (std::uint64_t* i = first + 1; i < last; ++i) {
    const std::uint64_t key = *i;
    std::uint64_t* j = i;
    for (; j > first && key < j[-1]; --j) *j = j[-1];
    *j = key;
  }
}

// The bucket of a value, 0 to n - 1, by its place between `low` and
// `high` (which differ): (v - low) x n / (high - low). It never decreases
// with the value: each step of its reckoning keeps the order, rounding
// included.
class Buckets {
 public:
  Buckets(float low, float high, std::size_t n)
      : low_(low), scale_(static_cast<double>(n) / (double{high} - double{low})), last_(n - 1) {}
  std::size_t Of(float v) const {
    // Below n + 1 whatever the rounding: a whole number of the signed kind.
    const auto b = static_cast<std::size_t>(static_cast<long long>((double{v} - low_) * scale_));
    return std::min(b, last_);
  }

 private:
  double low_;
  double scale_;
  std::size_t last_;
};

// The smallest and largest of some values and their sum (in a double,
// where no sum of floats overflows: not finite only for an infinity or a
// value that is not a number), found in four lanes at once: one lane's
// comparisons wait on each other.
struct Spread {
  float Low = std::numeric_limits<float>::infinity();
  float High = -std::numeric_limits<float>::infinity();
  double Total = 0;

  bool Finite() const { return std::isfinite(Total); }
};

Spread SpreadOf(std::span<const float> values) {
  float low[4], high[4];
  double total[4] = {0, 0, 0, 0};
  std::fill_n(low, 4, std::numeric_limits<float>::infinity());
  std::fill_n(high, 4, -std::numeric_limits<float>::infinity());
  const std::size_t n = values.size();
  std::size_t i = 0;
  const auto add = [&](int lane, float v) {
    low[lane] = v < low[lane] ? v : low[lane];
    high[lane] = v > high[lane] ? v : high[lane];
    total[lane] += v;
  };
  for (; i + 4 <= n; i += 4) {
    add(0, values[i]);
    add(1, values[i + 1]);
    add(2, values[i + 2]);
    add(3, values[i + 3]);
  }
  for (; i < n; ++i) add(0, values[i]);
  Spread spread;
  for (int lane = 0; lane < 4; ++lane) {
    spread.Low = std::min(spread.Low, low[lane]);
    spread.High = std::max(spread.High, high[lane]);
  }
  spread.Total = (total[0] + total[1]) + (total[2] + total[3]);
  return spread;
}

bool HasNotANumber(std::span<const float> values) {
  return std::any_of(values.begin(), values.end(), [](float v) { return v != v; });
}

// ExactSumCheck's rule over finite values whose smallest and largest are
// known: their magnitudes lie between those of the two, unless the values
// hold zero between them, when the smallest magnitude not zero is sought.
bool SumsExact(std::span<const float> values, const Spread& spread) {
  if (!spread.Finite()) return false;
  ExactSumCheck check;
  if (spread.Low > 0 || spread.High < 0) {
    check.Add(spread.Low);
    check.Add(spread.High);
  } else {
    for (float v : values) check.Add(v);
  }
  return check.Exact(values.size());
}

// The sum of values[i] x weight[i] (each weight 0 or 1), in four sums at
// once: for sums that are exact in any order.
template <class Weight>
double ExactWeightedSum(const float* values, std::size_t n, Weight weight) {
  double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    s0 += double{values[i]} * weight(i);
    s1 += double{values[i + 1]} * weight(i + 1);
    s2 += double{values[i + 2]} * weight(i + 2);
    s3 += double{values[i + 3]} * weight(i + 3);
  }
  for (; i < n; ++i) s0 += double{values[i]} * weight(i);
  return (s0 + s1) + (s2 + s3);
}

}  // namespace

std::optional<double> ExactSumOfSmallest(std::span<const float> values, std::size_t k) {
  const std::size_t n = values.size();
  if (n > MostOrdered) return std::nullopt;
  if (n == 0) return 0.0;
  k = std::min(k, n);
  const Spread spread = SpreadOf(values);
  if (!SumsExact(values, spread)) return std::nullopt;
  if (k == n) return spread.Total;
  const auto all = [](std::size_t) { return 1.0; };
  if (spread.Low == spread.High) return ExactWeightedSum(values.data(), k, all);
  const Buckets buckets(spread.Low, spread.High, n);
  // Each bucket's count and sum, in the same pass.
  std::array<std::uint16_t, MostOrdered> bucket;
  std::array<std::uint16_t, MostOrdered> count{};
  std::array<double, MostOrdered> sum{};
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t b = buckets.Of(values[i]);
    bucket[i] = static_cast<std::uint16_t>(b);
    ++count[b];
    sum[b] += values[i];
  }
  // The bucket that holds the k-th smallest: those in the buckets before it
  // are all among the k, the rest of the k are its smallest.
  std::size_t edge = 0, below = 0;
  double inBuckets = 0;
  while (below + count[edge] < k) {
    below += count[edge];
    inBuckets += sum[edge++];
  }
  std::array<float, MostOrdered> onEdge;
  std::size_t m = 0;
  for (std::size_t i = 0; i < n; ++i) {
    onEdge[m] = values[i];
    m += bucket[i] == edge;
  }
  const std::size_t rest = k - below;
  std::nth_element(onEdge.begin(), onEdge.begin() + static_cast<std::ptrdiff_t>(rest),
                   onEdge.begin() + static_cast<std::ptrdiff_t>(m));
  return inBuckets + ExactWeightedSum(onEdge.data(), rest, all);
}

double SumOfSmallestByBuckets(std::span<float> values, int k) {
  const std::optional<double> exact =
      ExactSumOfSmallest(values, static_cast<std::size_t>(std::max(k, 0)));
  return exact ? *exact : SumOfSmallestInPlace(values, k);
}

bool AscendingOrder(std::span<const float> values, std::span<std::uint16_t> order) {
  const std::size_t n = values.size();
  if (n > MostOrdered || order.size() != n) return false;
  if (n == 0) return true;
  const Spread spread = SpreadOf(values);
  if (!spread.Finite() && HasNotANumber(values)) return false;
  const float low = spread.Low, high = spread.High;
  std::array<std::uint64_t, MostOrdered> sorted;
  const double range = double{high} - double{low};
  if (range == 0) {
    // All the same: in their order.
    for (std::size_t i = 0; i < n; ++i) order[i] = static_cast<std::uint16_t>(i);
    return true;
  }
  if (!std::isfinite(range)) {
    for (std::size_t i = 0; i < n; ++i) sorted[i] = KeyOf(values[i], i);
    std::sort(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(n));
  } else {
    const Buckets buckets(low, high, n);
    std::array<std::uint16_t, MostOrdered> bucket;
    std::array<std::uint16_t, MostOrdered + 1> start{};
    for (std::size_t i = 0; i < n; ++i) {
      bucket[i] = static_cast<std::uint16_t>(buckets.Of(values[i]));
      ++start[bucket[i] + 1];
    }
    for (std::size_t b = 1; b <= n; ++b) start[b] += start[b - 1];
    std::array<std::uint16_t, MostOrdered> next;
    std::copy(start.begin(), start.begin() + static_cast<std::ptrdiff_t>(n), next.begin());
    for (std::size_t i = 0; i < n; ++i) sorted[next[bucket[i]]++] = KeyOf(values[i], i);
    for (std::size_t b = 0; b < n; ++b) {
      if (start[b + 1] - start[b] > 1) SortBucket(&sorted[start[b]], &sorted[start[b + 1]]);
    }
  }
  for (std::size_t i = 0; i < n; ++i) order[i] = static_cast<std::uint16_t>(sorted[i] & 0xFFFF);
  return true;
}

}  // namespace kodra
