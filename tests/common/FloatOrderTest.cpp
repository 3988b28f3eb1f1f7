// The bucketed order and the exact sum of the smallest, each held to the
// plain way (a stable sort, the sorted sum) over awkward lists of depths.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>
#include <random>
#include <span>
#include <vector>

#include "analysis/common/CheckedMath.h"
#include "analysis/common/FloatOrder.h"
#include "analysis/common/LowQuarter.h"

namespace kodra {
namespace {

constexpr float Inf = std::numeric_limits<float>::infinity();

// Lists that make the buckets work: ties, zeros of both signs, one value,
// all alike, a lone outlier that crowds the rest into one bucket, the
// smallest floats, negatives, infinities, counts about the quarter's edge
// and a whole test's 300.
std::vector<std::vector<float>> AwkwardLists() {
  std::vector<std::vector<float>> lists = {
      {},
      {0.5f},
      {0, 0, 0, 0},
      {-0.0f, 0.0f, -0.0f, 0.0f, 0.25f},
      {0.3f, 0.3f, 0.3f, 0.1f, 0.3f, 0.1f},
      {1, 2, 3, 4, 5, 6, 7, 8, 9},
      {9, 8, 7, 6, 5, 4, 3, 2, 1},
      {0.4f, 0.41f, 0.39f, 1e6f, 0.4f, 0.38f},
      {1e-45f, 2e-45f, 3e-45f, 1e-45f},
      {-0.2f, 0.1f, -0.5f, 0.0f, 0.3f},
      {0.5f, Inf, 0.25f, -Inf, 0.75f},
      {Inf, Inf},
      {1e8f, 1.0f, 1.0f, 3e8f, 0.1f, 1e-40f},
      {std::numeric_limits<float>::max(), 1.0f, -std::numeric_limits<float>::max()},
  };
  std::mt19937 rng(20261219);
  std::uniform_real_distribution<float> depth(0.36f, 0.61f);
  for (int n : {2, 3, 4, 5, 7, 8, 9, 99, 100, 101, 255, 299, 300}) {
    std::vector<float> list(static_cast<std::size_t>(n));
    for (float& d : list) d = depth(rng);
    lists.push_back(list);
    // Readings to two decimals: many ties.
    for (float& d : list) d = std::round(d * 100) / 100;
    lists.push_back(list);
  }
  return lists;
}

std::vector<std::uint16_t> StableOrder(const std::vector<float>& values) {
  std::vector<std::uint16_t> order(values.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::uint16_t a, std::uint16_t b) { return values[a] < values[b]; });
  return order;
}

TEST(AscendingOrder, IsTheStableSortsOrder) {
  for (const std::vector<float>& values : AwkwardLists()) {
    std::vector<std::uint16_t> order(values.size());
    ASSERT_TRUE(AscendingOrder(values, order)) << values.size();
    EXPECT_EQ(order, StableOrder(values)) << values.size();
  }
}

TEST(AscendingOrder, HasNoPlaceForWhatIsNotANumberOrBeyondATest) {
  std::vector<float> values{0.5f, std::nanf(""), 0.25f};
  std::vector<std::uint16_t> order(values.size());
  EXPECT_FALSE(AscendingOrder(values, order));
  values.assign(MostOrdered + 1, 0.5f);
  order.resize(values.size());
  EXPECT_FALSE(AscendingOrder(values, order));
}

TEST(ExactSumOfSmallest, IsTheSortedSumWhereverItGivesOne) {
  for (const std::vector<float>& values : AwkwardLists()) {
    const std::size_t n = values.size();
    ExactSumCheck check;
    for (float v : values) check.Add(v);
    for (std::size_t k : {std::size_t{0}, std::size_t{1}, n / 4, (n + 1) / 4, n / 2, n, n + 5}) {
      const std::optional<double> sum = ExactSumOfSmallest(values, k);
      ASSERT_EQ(sum.has_value(), check.Exact(n)) << n << " " << k;
      if (sum) {
        EXPECT_EQ(*sum, SumOfSmallestInOrder(values, static_cast<int>(k))) << n << " " << k;
      }
    }
  }
  EXPECT_FALSE(ExactSumOfSmallest(std::vector<float>{1, std::nanf(""), 2}, 1).has_value());
  EXPECT_FALSE(ExactSumOfSmallest(std::vector<float>(MostOrdered + 1, 1.0f), 1).has_value());
}

// The same number, or both not one (infinities of both signs added).
bool Same(double a, double b) {
  return a == b || (std::isnan(a) && std::isnan(b));
}

// The selection, and the exact sum where there is one (the selection
// elsewhere): both the sort's sum.
TEST(SumOfSmallest, AgreesWithTheSortOnAwkwardLists) {
  for (const std::vector<float>& values : AwkwardLists()) {
    const int n = static_cast<int>(values.size());
    for (int k : {0, 1, n / 4, n / 2, n}) {
      const double sorted = SumOfSmallestInOrder(values, k);
      std::vector<float> copy = values;
      EXPECT_PRED2(Same, SumOfSmallestInPlace(copy, k), sorted) << n << " " << k;
      copy = values;
      EXPECT_PRED2(Same, SumOfSmallestByBuckets(copy, k), sorted) << n << " " << k;
    }
  }
}

// The low quarter by the buckets: the selection's figure, or its failure,
// for every list, over its own mean and over none.
TEST(LowQuarterPercentByBuckets, IsTheSelectionsFigure) {
  const auto percent = [](float (*f)(std::span<float>, float), std::vector<float> depths,
                          float average) -> std::optional<float> {
    try {
      return f(depths, average);
    } catch (const AnalysisFailure&) {
      return std::nullopt;
    }
  };
  std::vector<std::vector<float>> lists = AwkwardLists();
  lists.push_back(std::vector<float>(MostOrdered + 1, 0.5f));
  for (const std::vector<float>& depths : lists) {
    const double sum = std::accumulate(depths.begin(), depths.end(), 0.0);
    const float mean = depths.empty() ? 0.0f : static_cast<float>(sum / depths.size());
    for (float average : {mean, 0.0f}) {
      const std::optional<float> byBuckets = percent(LowQuarterPercentByBuckets, depths, average);
      const std::optional<float> bySelection = percent(LowQuarterPercentInPlace, depths, average);
      ASSERT_EQ(byBuckets.has_value(), bySelection.has_value()) << depths.size();
      if (byBuckets) {
        EXPECT_PRED2(Same, *byBuckets, *bySelection) << depths.size();
      }
    }
  }
}

}  // namespace
}  // namespace kodra
