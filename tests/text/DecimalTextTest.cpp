#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "text/DecimalText.h"

namespace kodra {
namespace {

std::string Text(const RoundedDigits& d) {
  return (d.Negative ? "-" : "") + std::string(d.Integer) + "." + std::string(d.Fraction);
}

std::string Text(const FixedDecimal& d) {
  return Text(DigitsOf(d));
}

// RoundToDigits with a buffer of its own.
std::string Rounded(double value, int decimals, RoundMode mode, int significant = 15,
                    int shift = 0) {
  char room[DigitRoom];
  const RoundedDigits d = RoundToDigits(value, decimals, mode, room, significant, shift);
  EXPECT_EQ(d.Zero, d.Integer.empty() && d.Fraction.find_first_not_of('0') == std::string::npos)
      << Text(d);
  return Text(d);
}

// The digits std::to_chars writes in scientific form, without the point,
// and the exponent after the "e".
std::string LibraryScientific(double a, int significant) {
  char buffer[64];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, a, std::chars_format::scientific,
                               significant - 1);
  const std::string text(buffer, r.ptr);
  const auto e = text.find('e');
  std::string digits;
  for (char c : text.substr(0, e)) {
    if (c != '.') digits += c;
  }
  return digits + " e" + std::to_string(std::stoi(text.substr(e + 1)));
}

// The whole-number digits must be the library's, on random values of every
// magnitude it takes, on values beside a half of their last digit, on exact
// binary halves (0.125 to two digits) and on values that round up into a
// new first digit (9.9999...); outside its range it declines.
TEST(ScientificDigits, AgreesWithTheLibrary) {
  std::mt19937_64 rng(20261219);
  std::uniform_real_distribution<double> unit(1.0, 10.0);
  std::uniform_int_distribution<int> power(-17, 15);
  std::uniform_int_distribution<int> digitsWanted(1, 17);
  std::vector<double> values;
  for (int i = 0; i < 100000; ++i) values.push_back(unit(rng) * std::pow(10.0, power(rng)));
  for (int i = 0; i < 20000; ++i) {
    // n + 0.5 units of a random last place, and the doubles either side.
    const double half = (std::floor(unit(rng) * 1e4) + 0.5) * std::pow(10.0, power(rng) - 4);
    values.insert(values.end(), {half, std::nextafter(half, 0.0), std::nextafter(half, 1e300)});
  }
  for (double v : {0.125, 0.375, 2.5, 0.5, 1.0, 0.245, 1.225, 9.9999999999999995, 99.5, 0.95,
                   4503599627370495.5, 9007199254740991.0}) {
    values.push_back(v);
  }
  int compared = 0;
  for (double v : values) {
    for (int significant : {digitsWanted(rng), 15, 1, 2, 17}) {
      char text[20];
      int exponent = 0;
      if (!ScientificDigits(v, significant, text, exponent)) continue;
      ++compared;
      ASSERT_EQ(std::string(text, significant) + " e" + std::to_string(exponent),
                LibraryScientific(v, significant))
          << v << " to " << significant;
    }
  }
  EXPECT_GT(compared, 400000);
  char text[20];
  int exponent = 0;
  for (double v : {0.0, -1.0, 1e-300, 1e17, 9007199254740992.0 * 4, std::nan(""), HUGE_VAL}) {
    EXPECT_FALSE(ScientificDigits(v, 15, text, exponent)) << v;
  }
  EXPECT_FALSE(ScientificDigits(1.0, 18, text, exponent));
}

// The shortcut must give exactly what the printed digits give, for the
// values reports meet (floats widened to double, typed decimals, ratios)
// and for values made to sit on or beside a rounding half.
TEST(RoundToDigits, ShortcutAgreesWithThePrintedDigits) {
  std::mt19937_64 rng(20261218);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::uniform_int_distribution<int> magnitude(-6, 12);
  std::uniform_int_distribution<int> places(0, 6);
  int compared = 0;
  for (int i = 0; i < 200000; ++i) {
    const int decimals = places(rng);
    double v = unit(rng) * std::pow(10.0, magnitude(rng));
    switch (i % 4) {
      case 1: v = static_cast<float>(v); break;
      case 2:
        v = (std::round(v * std::pow(10.0, decimals)) + 0.5) / std::pow(10.0, decimals);
        break;
      case 3: v = std::nextafter((std::floor(v * 1000) + 0.5) / 1000, 0.0); break;
      default: break;
    }
    if (i % 7 == 0) v = -v;
    for (RoundMode mode : {RoundMode::HalfAwayFromZero, RoundMode::HalfEven}) {
      for (int significant : {15, 7}) {
        ASSERT_EQ(Rounded(v, decimals, mode, significant),
                  Text(RoundDecimalExact(v, decimals, mode, significant)))
            << std::hexfloat << v << " decimals " << decimals << " significant " << significant;
        ++compared;
      }
    }
    ASSERT_EQ(Rounded(v, decimals, RoundMode::HalfAwayFromZero, 15, 2),
              Text(RoundDecimalExact(v, decimals, RoundMode::HalfAwayFromZero, 15, 2)))
        << std::hexfloat << v;
  }
  EXPECT_EQ(compared, 800000);
}

// The rounded value must be the double that reading the rounded text gives.
TEST(RoundToDecimals, EqualsTheValueOfTheRoundedText) {
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_int_distribution<int> magnitude(-4, 9);
  for (int i = 0; i < 100000; ++i) {
    const int decimals = i % 5;
    const double v = unit(rng) * std::pow(10.0, magnitude(rng));
    for (RoundMode mode : {RoundMode::HalfAwayFromZero, RoundMode::HalfEven}) {
      // strtod reads ".5", "-.5" and "3." as they stand.
      const std::string text = Text(RoundDecimalExact(v, decimals, mode));
      ASSERT_EQ(RoundToDecimals(v, decimals, mode), std::strtod(text.c_str(), nullptr))
          << std::hexfloat << v << " " << decimals;
    }
  }
}

TEST(RoundToDigits, HalvesFollowTheMode) {
  EXPECT_EQ(Rounded(2.5, 0, RoundMode::HalfAwayFromZero), "3.");
  EXPECT_EQ(Rounded(2.5, 0, RoundMode::HalfEven), "2.");
  EXPECT_EQ(Rounded(-0.125, 2, RoundMode::HalfAwayFromZero), "-.13");
  EXPECT_EQ(Rounded(0.125, 2, RoundMode::HalfEven), ".12");
  EXPECT_EQ(Rounded(0.855, 0, RoundMode::HalfAwayFromZero, 15, 2), "86.");
  EXPECT_EQ(Rounded(99.95, 1, RoundMode::HalfAwayFromZero), "100.0");
  EXPECT_EQ(Rounded(0, 3, RoundMode::HalfEven), ".000");
  EXPECT_EQ(Rounded(1e300, 0, RoundMode::HalfEven).size(), 302u);
}

}  // namespace
}  // namespace kodra
