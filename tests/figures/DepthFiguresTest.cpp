// The figures of a list of depths, each on cases worked by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <vector>

#include "analysis/figures/DepthFigures.h"

namespace kodra {
namespace {

constexpr double Near = 1e-4;

void ExpectFigure(const std::optional<double>& got, std::optional<double> expected,
                  const char* what) {
  ASSERT_EQ(got.has_value(), expected.has_value()) << what;
  if (expected) {
    EXPECT_NEAR(*got, *expected, Near) << what;
  }
}

struct SpreadCase {
  std::vector<float> depths;
  float average;
  std::optional<double> deviation, variation, uniformity;
};

TEST(DepthFigures, StandardDeviationVariationAndStatisticalUniformity) {
  const SpreadCase cases[] = {
      // sum of squares 2.25 + 0.25 + 0.25 + 2.25 = 5, over 3: s = 1.290994
      {{1, 2, 3, 4}, 2.5f, 1.2909944, 51.6397779, 48.3602221},
      {{1, 1, 1}, 1.0f, 0.0, 0.0, 100.0},
      // a gauge with no reading counts as a zero depth: squares 1 + 0 + 1
      {{0, 1, 2}, 1.0f, 1.0, 100.0, 0.0},
      {{2}, 2.0f, std::nullopt, std::nullopt, std::nullopt},  // n - 1 = 0
      {{0, 0}, 0.0f, 0.0, std::nullopt, std::nullopt},        // no average to divide by
  };
  for (const SpreadCase& c : cases) {
    ExpectFigure(StandardDeviation(c.depths, c.average), c.deviation, "s");
    ExpectFigure(CoefficientOfVariation(c.depths, c.average), c.variation, "CV");
    ExpectFigure(StatisticalUniformity(c.depths, c.average), c.uniformity, "UCs");
  }
}

TEST(DepthFigures, SmallestAndLargest) {
  const std::vector<float> depths{0.5f, 0.0f, 1.25f, 0.75f};
  EXPECT_EQ(SmallestDepth(depths), 0.0f);
  EXPECT_EQ(LargestDepth(depths), 1.25f);
  EXPECT_FALSE(SmallestDepth({}).has_value());
  EXPECT_FALSE(LargestDepth({}).has_value());
}

TEST(DepthFigures, LowHalfCountsItsGaugesAsTheLowQuarterDoes) {
  struct Case {
    std::vector<float> depths;
    float average;
    std::optional<double> expected;
  };
  const Case cases[] = {
      {{4, 1, 3, 2}, 2.5f, 60.0},           // k 2: (1 + 2) / 2 over 2.5
      {{3, 1, 2}, 2.0f, 75.0},              // N 3: 1.5 rounds to 2
      {{5, 1, 4, 2, 3}, 3.0f, 50.0},        // N 5: 2.5 rounds to even, 2
      {{1, 2, 3, 4, 5, 6, 7}, 4.0f, 62.5},  // N 7: 3.5 rounds to 4, (1+2+3+4)/4
      {{2}, 2.0f, 100.0},                   // N 1: 0.5 rounds to 0, taken as 1
      {{1, 2, 2, 3}, 2.0f, 75.0},           // tie on the boundary: either 2 gives 1.5
      {{0, 2, 2, 4}, 2.0f, 50.0},           // a gauge with no reading is the driest
      {{0, 0}, 0.0f, std::nullopt},
      {{}, 1.0f, std::nullopt},
  };
  for (const Case& c : cases) {
    ExpectFigure(LowHalfDU(c.depths, c.average), c.expected, "low half");
  }
}

// spreval, the R package for sprinkler evaluation of G. Grabow (North
// Carolina State University), documents its CU with fifteen catches in ml
// and the result 69.13955 (reference page of CU, example).
TEST(DepthFigures, ChristiansenAgreesWithThePublishedSprevalExample) {
  const std::vector<double> catches{47, 42, 45, 24, 13, 26, 33, 34, 27, 30, 40, 44, 32, 12, 12};
  ASSERT_TRUE(ChristiansenPercent(catches).has_value());
  EXPECT_NEAR(*ChristiansenPercent(catches), 69.13955, 5e-6);
}

TEST(DepthFigures, MovingAverageSmoothsSingleReadings) {
  struct Case {
    std::vector<float> depths;
    std::optional<double> expected;
  };
  const Case cases[] = {
      // 1.5, 2, 2.5: deviations 0.5 + 0 + 0.5 over 6
      {{1, 2, 3}, (1 - 1.0 / 6) * 100},
      // 1.5, 2, 3, 3.5: deviations 1 + 0.5 + 0.5 + 1 over 10
      {{1, 2, 3, 4}, 70.0},
      // one low reading among even ones is spread over its neighbours:
      // 1, 2/3, 2/3, 2/3, 1 about 0.8: deviations 0.2 + 3 x 0.1333 + 0.2 over 4
      {{1, 1, 0, 1, 1}, (1 - 0.8 / 4) * 100},
      {{1, 3}, 100.0},  // two gauges: both the mean of the two
      {{2}, 100.0},     // one gauge is its own mean
      {{0, 0, 0}, std::nullopt},
      {{}, std::nullopt},
  };
  for (const Case& c : cases) ExpectFigure(MovingAverageCU(c.depths), c.expected, "moving CU");
}

TEST(DepthFigures, AreaWeightedAverageWeighsEachGaugeByItsDistance) {
  ExpectFigure(AreaWeightedAverage(std::vector<float>{1, 2}, std::vector<float>{100, 300}), 1.75,
               "(100 + 600) / 400");
  ExpectFigure(AreaWeightedAverage(std::vector<float>{1, 2}, std::vector<float>{0, 0}),
               std::nullopt, "weights sum to zero");
  ExpectFigure(AreaWeightedAverage(std::vector<float>{1, 2}, std::vector<float>{-10, 300}),
               std::nullopt, "a negative distance");
  ExpectFigure(AreaWeightedAverage(std::vector<float>{1, 2}, std::vector<float>{100}), std::nullopt,
               "lists of different length");
}

TEST(DepthFigures, AreaWeightedLowQuarterTakesPartOfTheBoundaryGauge) {
  struct Case {
    std::vector<float> depths, footages;
    std::optional<double> expected;
    const char* what;
  };
  const Case cases[] = {
      // quarter of 400 is the driest gauge whole: 1 over 2.5
      {{1, 2, 3, 4}, {100, 100, 100, 100}, 40.0, "even weights"},
      // quarter 100: 40 of gauge 1 and 60 of gauge 2's 80, (40 + 120) / 100
      // = 1.6 over the weighted average 1200 / 400 = 3
      {{1, 2, 3, 4}, {40, 80, 120, 160}, 1.6 / 3 * 100, "boundary gauge in part"},
      // driest two tie at 1: 50 of gauge 2 and 50 of gauge 3 in gauge
      // order, mean 1 over 800 / 400 = 2
      {{2, 1, 1, 3}, {100, 50, 100, 150}, 50.0, "tie on the boundary"},
      // the gauge at the pivot stands for no area: the quarter (75) is
      // taken from the next driest
      {{0.5f, 1, 1, 1}, {0, 100, 100, 100}, 100.0, "gauge at the pivot"},
      {{0, 0}, {100, 200}, std::nullopt, "no water"},
  };
  for (const Case& c : cases) {
    ExpectFigure(AreaWeightedLowQuarterDU(c.depths, c.footages), c.expected, c.what);
  }
}

// The figures that take the driest from the bucketed order or the exact
// sum, held to the selection and sort they replace, bit for bit: ties
// (readings to two decimals), zeros of both signs, one gauge, all alike,
// an outlier, weights with zeros, ties and a wide spread, counts about the
// halves' and quarters' edges.
TEST(DepthFigures, DriestFiguresAgreeWithTheSelectionAndSort) {
  struct Case {
    std::vector<float> depths, footages;
  };
  std::vector<Case> cases = {
      {{0.5f}, {100}},
      {{0.4f, 0.4f, 0.4f, 0.4f}, {10, 20, 30, 40}},
      {{0.0f, -0.0f, 0.5f, 0.0f}, {0, 50, 100, 150}},
      {{0.3f, 0.3f, 0.1f, 0.3f, 0.1f, 0.2f}, {5, 5, 5, 5, 5, 5}},
      {{0.4f, 0.41f, 0.39f, 1e6f, 0.4f, 0.38f}, {1, 2, 3, 4, 5, 6}},
      {{0.4f, 0.5f, 0.6f, 0.7f}, {1e-30f, 1e10f, 1, 1}},
      {{0.4f, std::nanf(""), 0.6f}, {1, 2, 3}},
  };
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> depth(0.36f, 0.61f);
  for (int n : {2, 3, 5, 7, 8, 9, 100, 101, 150, 299, 300}) {
    Case c;
    for (int i = 0; i < n; ++i) {
      c.depths.push_back(depth(rng));
      c.footages.push_back(static_cast<float>(i % 3 == 0 ? 0 : 4 * i + 13.5));
    }
    cases.push_back(c);
    for (float& d : c.depths) d = std::round(d * 100) / 100;
    cases.push_back(c);
  }
  const auto same = [](const std::optional<double>& a, const std::optional<double>& b) {
    return a.has_value() == b.has_value() && (!a || *a == *b || (std::isnan(*a) && std::isnan(*b)));
  };
  for (const Case& c : cases) {
    const float average = 0.45f;
    EXPECT_PRED2(same, LowHalfDU(c.depths, average), LowHalfDUBySelection(c.depths, average))
        << c.depths.size();
    EXPECT_PRED2(same, AreaWeightedLowQuarterDU(c.depths, c.footages),
                 AreaWeightedLowQuarterDUBySort(c.depths, c.footages))
        << c.depths.size();
  }
}

TEST(DepthFigures, PelqIsTheLowQuarterOverTheDepthApplied) {
  // Average caught 1.0, efficiency 0.75: 1.333 applied; low quarter 0.8
  // caught, 0.8 / 1.333 = 60 %.
  ExpectFigure(PotentialEfficiencyLowQuarter(80.0f, 0.75f), 60.0, "80 x 0.75");
  ExpectFigure(PotentialEfficiencyLowQuarter(80.0f, 0.0f), std::nullopt, "no efficiency");
}

}  // namespace
}  // namespace kodra
