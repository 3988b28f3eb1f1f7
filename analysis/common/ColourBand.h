#pragma once
#include <cstdint>

#include "analysis/common/SingleFloat.h"
#include "analysis/reporttext/ReportText.h"

namespace kodra {

// The colour of the bars or cells of a report against their average: red
// below 80 % of the average, blue above 120 %, green from one to the other
// (both limits included). Each limit is rounded to a float, as the values
// are, once for the whole report. A value or average that is not a number
// is green.
class ColourBand {
 public:
  explicit ColourBand(float average)
      : low_(RoundToSingle(0.8 * average)), high_(RoundToSingle(1.2 * average)) {}

  ColourCode Of(float value) const {
    if (value < low_) return ColourCode::Red;
    if (value > high_) return ColourCode::Blue;
    return ColourCode::Green;
  }

  // The limits themselves, for the charts' lines.
  float Low() const { return low_; }
  float High() const { return high_; }

 private:
  float low_;
  float high_;
};

// The same band for figures in hundredths that are not negative (a map
// cell's depth as it shows it), coloured as ColourBand colours the figure
// read back as a float: its limits turned into hundredths once, so that
// each figure takes two whole-number comparisons.
class HundredthsBand {
 public:
  explicit HundredthsBand(const ColourBand& band)
      : redBelow_(FirstWhere([&](std::uint32_t h) { return !(Shown(h) < band.Low()); },
                             double{band.Low()} * 100)),
        blueFrom_(FirstWhere([&](std::uint32_t h) { return Shown(h) > band.High(); },
                             double{band.High()} * 100)) {}

  ColourCode Of(std::uint32_t hundredths) const {
    if (hundredths < redBelow_) return ColourCode::Red;
    if (hundredths >= blueFrom_) return ColourCode::Blue;
    return ColourCode::Green;
  }

 private:
  static float Shown(std::uint32_t hundredths) {
    return static_cast<float>(static_cast<double>(hundredths) / 100);
  }

  // The first figure at which `holds` is true (2^32 when none), for a
  // `holds` false below some figure and true from it on, as every limit's
  // is: the figures read back only grow with the hundredths. Looked for
  // next to `guess` first, where it nearly always is.
  template <class Holds>
  static std::uint64_t FirstWhere(Holds holds, double guess) {
    constexpr std::uint64_t None = std::uint64_t{1} << 32;
    std::uint64_t low = 0, high = None;  // the first lies in [low, high]
    if (guess >= 0 && guess < double{None}) {
      const auto near = static_cast<std::uint32_t>(guess);
      if (holds(near)) {
        high = near;
        if (near > 0 && !holds(near - 1)) return near;
      } else {
        low = std::uint64_t{near} + 1;
        if (low < None && holds(static_cast<std::uint32_t>(low))) return low;
      }
    }
    while (low < high) {
      const std::uint64_t middle = low + (high - low) / 2;
      if (holds(static_cast<std::uint32_t>(middle))) {
        high = middle;
      } else {
        low = middle + 1;
      }
    }
    return low;
  }

  std::uint64_t redBelow_;
  std::uint64_t blueFrom_;
};

}  // namespace kodra
