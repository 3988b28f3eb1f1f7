// The figures both analyses take from their catch cans alike.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "analysis/common/CheckedMath.h"
#include "analysis/common/ColourBand.h"
#include "analysis/common/CupDepth.h"
#include "analysis/common/EntryCount.h"
#include "analysis/common/LowQuarter.h"
#include "base/RunError.h"
#include "records/CenterPivotRecord.h"
#include "records/SolidSetRecord.h"

namespace kodra {
namespace {

TEST(DepthFromVolume, ConvertsCcInARoundCupToInches) {
  EXPECT_NEAR(DepthFromVolume(100, 10.16f), 0.4856, 0.00005);
  EXPECT_NEAR(DepthFromVolume(78.54f, 10), 0.3937, 0.00005);
  EXPECT_EQ(DepthFromVolume(0, 10.16f), 0.0f);
  // pi x (d x d), one rounding: (pi x d) x d gives the float below.
  EXPECT_EQ(DepthFromVolume(404.89f, 18.01f), 0.625728667f);
  EXPECT_THROW(DepthFromVolume(100, 0), AnalysisFailure);
  EXPECT_THROW(DepthFromVolume(std::numeric_limits<float>::max(), 1e-10f), AnalysisFailure);
  EXPECT_THROW(DepthFromVolume(std::numeric_limits<float>::infinity(), 10), AnalysisFailure);
}

TEST(CountEntries, EndsAtTheFirstPairOfZerosInGaugesAndPoints) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  std::vector<float> all(300, 5.0f);
  std::vector<float> lastZero(299, 5.0f);
  lastZero.push_back(0.0f);
  std::vector<float> lastNotANumber = lastZero;
  lastNotANumber.back() = nan;  // not zero: an entry
  struct Case {
    std::vector<float> volumes;
    int count;
  };
  const std::vector<Case> cases = {
      {{}, 0},
      {{5, 0, 7, 0, 0, 9}, 3},  // a single zero is an entry; readings after the pair are not
      {{0, 5}, 2},              // a zero first entry followed by a volume
      {{0, 0, 12}, 0},
      {all, 300},
      {lastZero, 299},
      {lastNotANumber, 300},
  };
  for (const Case& c : cases) {
    auto pivot = std::make_unique<CenterPivotRecord>();
    auto grid = std::make_unique<SolidSetRecord>();
    for (std::size_t i = 0; i < c.volumes.size(); ++i) {
      pivot->Gauges[i + 1].Volume = c.volumes[i];
      grid->Points[i + 1].Volume = c.volumes[i];
    }
    EXPECT_EQ(CountEntries(pivot->Gauges), c.count) << c.volumes.size() << " volumes";
    EXPECT_EQ(CountEntries(grid->Points), c.count) << c.volumes.size() << " volumes";
  }
}

float Mean(const std::vector<float>& values) {
  double sum = 0;
  for (float v : values) sum += v;
  return static_cast<float>(sum / values.size());
}

TEST(LowQuarterPercent, MeanOfTheLowestQuarterOverTheAverage) {
  struct Case {
    std::vector<float> depths;
    double expected;
  };
  const Case cases[] = {
      {{1, 1, 1, 1, 1, 1}, 100},                           // N 6, k 2: uniform is 100 %
      {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 100},               // N 10, k 2
      {{5, 1, 4, 2, 3, 6, 7, 8, 9, 10}, 1.5 / 5.5 * 100},  // k 2: (1 + 2) / 2 over 5.5
      {{4, 2, 2, 4}, 2.0 / 3 * 100},                       // k 1, equal depths either way
      {{1, 3, 2}, 50},                                     // N 3, k 1
      {{2}, 100},                                          // N 1, k rounds to 0 and is taken as 1
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, 2.5 / 7.5 * 100},  // N 14, k 4
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(LowQuarterPercent(c.depths, Mean(c.depths)), c.expected, 1e-4)
        << "N = " << c.depths.size();
  }
}

TEST(LowQuarterPercent, RaisesWithoutDepthsOrAverage) {
  EXPECT_THROW(LowQuarterPercent({}, 1), AnalysisFailure);
  EXPECT_THROW(LowQuarterPercent(std::vector<float>(301, 1.0f), 1), AnalysisFailure);
  EXPECT_THROW(LowQuarterPercent({1, 1}, 0), AnalysisFailure);
}

TEST(ColourBand, GreenFromEightyToOneHundredTwentyPercentBothIncluded) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float value;
    float average;
    ColourCode colour;
  };
  const Case cases[] = {
      {0.8f, 1, ColourCode::Green}, {std::nextafter(0.8f, 0.0f), 1, ColourCode::Red},
      {1.2f, 1, ColourCode::Green}, {std::nextafter(1.2f, 2.0f), 1, ColourCode::Blue},
      {0, 1, ColourCode::Red},      {1, 0, ColourCode::Blue},
      {nan, 1, ColourCode::Green},  {1, nan, ColourCode::Green},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ColourBand(c.average).Of(c.value), c.colour) << c.value << " of " << c.average;
  }
}

// A figure in hundredths takes the colour ColourBand gives it read back as a
// float, every figure near each limit checked, for averages whose limits
// fall on a hundredth, between two, where a float no longer tells
// neighbouring hundredths apart, and none at all.
TEST(HundredthsBand, ColoursAsTheBandColoursTheFigureReadBack) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float averages[] = {
      1.25f, 1,    2.5f, 0.337f, 0.01f, 1e-6f, 0,   -1,
      5e5f,  1e6f, 3e7f, 8e7f,   inf,   -inf,  nan, std::nextafter(1.0f, 2.0f)};
  const auto shown = [](std::uint64_t h) {
    return static_cast<float>(static_cast<double>(h) / 100);
  };
  for (const float average : averages) {
    const ColourBand band(average);
    const HundredthsBand hundredths(band);
    for (const float limit : {band.Low(), band.High()}) {
      const double centre = std::isfinite(limit) ? std::clamp(double{limit} * 100, 0.0, 4e9) : 0;
      const auto from = static_cast<std::uint64_t>(std::max(0.0, centre - 2000));
      for (std::uint64_t h = from; h <= from + 4000 && h <= 0xFFFFFFFFu; ++h) {
        ASSERT_EQ(hundredths.Of(static_cast<std::uint32_t>(h)), band.Of(shown(h)))
            << h << " hundredths of " << average;
      }
    }
    for (const std::uint32_t h : {0u, 1u, 100u, 0xFFFFFFFFu}) {
      EXPECT_EQ(hundredths.Of(h), band.Of(shown(h))) << h << " hundredths of " << average;
    }
  }
}

}  // namespace
}  // namespace kodra
