#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "text/Numbers.h"

namespace kodra {
namespace {

TEST(ToNumber, AcceptsPlainDecimalsWithBlanksAround) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {{"12.5", 12.5},   {"  1250  ", 1250}, {"-3", -3}, {"+4.", 4},
                        {".5", 0.5},      {"0", 0},           {"007", 7}, {"-.25", -0.25},
                        {"10.16", 10.16}, {"1320", 1320}};
  for (const Case& c : cases) {
    const auto r = ToNumber(c.text);
    EXPECT_TRUE(r.Ok()) << c.text;
    EXPECT_EQ(r.Value, c.value) << c.text;
  }
}

TEST(ToNumber, RejectsEverythingElseAsTypeMismatch) {
  for (const char* text : {"", "   ", ".", "-", "+.", "1e3", "1,5", "1.2.3", "\t5", "5\t", "12a",
                           "0x10", "--1", "- 1", "1 2", "inf", "nan", "$5"}) {
    const auto r = ToNumber(text);
    EXPECT_EQ(r.Error, NumberError::TypeMismatch) << "'" << text << "'";
  }
}

TEST(ToNumber, TooManyDigitsForADoubleIsAnOverflow) {
  EXPECT_EQ(ToNumber(std::string(400, '9')).Error, NumberError::Overflow);
  EXPECT_TRUE(ToNumber("0." + std::string(400, '0') + "1").Ok());  // tiny is fine
}

TEST(WholeNumbers, RoundHalvesToEvenAndFailOnOverflow) {
  struct Case {
    double in;
    int out;
  };
  for (const Case& c :
       {Case{0.5, 0}, Case{1.5, 2}, Case{2.5, 2}, Case{3.5, 4}, Case{-2.5, -2}, Case{2.4999, 2},
        Case{2.5001, 3}, Case{32767.4, 32767}, Case{-32768, -32768}}) {
    const auto r = ToInt16(c.in);
    EXPECT_TRUE(r.Ok()) << c.in;
    EXPECT_EQ(r.Value, c.out) << c.in;
  }
  EXPECT_EQ(ToInt16(32767.5).Error, NumberError::Overflow);  // rounds to 32768
  EXPECT_EQ(ToInt16(-32768.6).Error, NumberError::Overflow);
  EXPECT_EQ(ToInt16(std::nan("")).Error, NumberError::Overflow);
  EXPECT_EQ(ToInt16(INFINITY).Error, NumberError::Overflow);
  EXPECT_EQ(ToInt32(2147483647.0).Value, 2147483647);
  EXPECT_EQ(ToInt32(2147483647.5).Error, NumberError::Overflow);
  EXPECT_EQ(ToInt32(-2147483648.5).Value, -2147483648);  // half to even stays in range
}

// The same whole number as the library's nearbyint, bit for bit (the sign
// of a zero too), over every range: halves and their neighbours, the edges
// of 2^52 and 2^53, random magnitudes, values that are no number.
TEST(NearbyInt, AgreesWithTheLibrary) {
  std::vector<double> values = {0.0,          -0.0,         0.5,         -0.5,
                                1.5,          -1.5,         0x1p52,      -0x1p52,
                                0x1p53,       0x1p52 - 0.5, 0x1p52 + 1,  -(0x1p52 - 0.5),
                                0x1p51 + 0.5, 1e300,        -1e300,      5e-324,
                                INFINITY,     -INFINITY,    std::nan("")};
  for (int k = -200000; k <= 200000; ++k) {
    const double half = k + 0.5;
    values.insert(values.end(),
                  {half, std::nextafter(half, -1e9), std::nextafter(half, 1e9), k / 7.0, k * 1e-6});
  }
  std::mt19937_64 rng(52);
  for (int i = 0; i < 200000; ++i) {
    std::uint64_t bits = rng();
    double v = 0;
    std::memcpy(&v, &bits, sizeof v);
    values.push_back(v);
  }
  for (double v : values) {
    const double expected = std::nearbyint(v);
    const double got = NearbyInt(v);
    if (std::isnan(expected)) {
      ASSERT_TRUE(std::isnan(got)) << std::hexfloat << v;
    } else {
      ASSERT_EQ(got, expected) << std::hexfloat << v;
      ASSERT_EQ(std::signbit(got), std::signbit(expected)) << std::hexfloat << v;
    }
  }
}

TEST(RoundHalfEven, RoundsThePrintedFormToTheEvenNeighbour) {
  EXPECT_EQ(RoundHalfEven(0.125, 2), 0.12);
  EXPECT_EQ(RoundHalfEven(0.135, 2), 0.14);
  EXPECT_EQ(RoundHalfEven(2.675, 2), 2.68);  // 2.67499999... in binary, 2.675 printed
  EXPECT_EQ(RoundHalfEven(1.005, 2), 1.0);
  EXPECT_EQ(RoundHalfEven(-0.125, 2), -0.12);
  EXPECT_EQ(RoundHalfEven(9.995, 2), 10.0);
  EXPECT_EQ(RoundHalfEven(0.4856, 2), 0.49);
  EXPECT_EQ(RoundHalfEven(2.5, 0), 2.0);
  EXPECT_TRUE(std::isnan(RoundHalfEven(std::nan(""), 2)));
}

TEST(RoundHalfAwayFromZero, GivesTheValueANumberPatternShows) {
  EXPECT_EQ(RoundHalfAwayFromZero(0.125, 2), 0.13);
  EXPECT_EQ(RoundHalfAwayFromZero(-0.125, 2), -0.13);
  EXPECT_EQ(RoundHalfAwayFromZero(0.795, 2), 0.8);  // 0.79500000000000004
  EXPECT_EQ(RoundHalfAwayFromZero(static_cast<float>(0.285), 2), 0.28);
  EXPECT_EQ(RoundHalfAwayFromZero(2.5, 0), 3.0);
  EXPECT_EQ(RoundHalfAwayFromZero(1234.5678, 2), 1234.57);
}

TEST(ShortestFloatText, DropsTrailingZerosAndKeepsALeadingZero) {
  struct Case {
    float value;
    const char* text;
  };
  for (const Case& c :
       {Case{0.5f, "0.5"}, Case{12.5f, "12.5"}, Case{120.0f, "120"}, Case{1320.5f, "1320.5"},
        Case{0.0f, "0"}, Case{-3.25f, "-3.25"}, Case{0.1f, "0.1"}, Case{1234567.0f, "1234567"},
        Case{12345678.0f, "12345680"}, Case{0.0001f, "0.0001"}, Case{2.0f / 3.0f, "0.6666667"}}) {
    EXPECT_EQ(ShortestFloatText(c.value), c.text) << c.value;
  }
}

// The whole-number path and the digits written from the right must give
// what the printed digits give: whole and fractional floats of every size,
// distances as typed (a quarter foot), bit patterns at random.
TEST(ShortestFloatText, AgreesWithThePrintedDigits) {
  std::mt19937_64 rng(11);
  std::uniform_int_distribution<std::uint32_t> bits;
  std::uniform_int_distribution<int> whole(-20000000, 20000000);
  for (int i = 0; i < 200000; ++i) {
    float v = 0;
    switch (i % 4) {
      case 0: {
        const std::uint32_t b = bits(rng);
        std::memcpy(&v, &b, sizeof v);
        break;
      }
      case 1: v = static_cast<float>(whole(rng)); break;
      case 2: v = static_cast<float>(whole(rng)) / 4; break;
      default: v = static_cast<float>(whole(rng)) * 1e-6f; break;
    }
    ASSERT_EQ(ShortestFloatText(v), ShortestFloatTextExact(v)) << std::hexfloat << v;
  }
  for (float v : {0.0f, -0.0f, 9999999.0f, 10000000.0f, -9999999.0f, 1e-45f, 3.4028235e38f,
                  std::numeric_limits<float>::quiet_NaN(), INFINITY, -INFINITY}) {
    EXPECT_EQ(ShortestFloatText(v), ShortestFloatTextExact(v)) << v;
  }
}

// Short typed numbers take the exact quotient of their digits; it must be
// what the library's correctly rounded conversion reads.
TEST(ToNumber, ShortNumbersReadAsTheLibraryReadsThem) {
  std::mt19937_64 rng(13);
  std::uniform_int_distribution<int> length(1, 17);
  std::uniform_int_distribution<int> digit(0, 9);
  for (int i = 0; i < 200000; ++i) {
    std::string text = i % 5 == 0 ? "-" : "";
    const int n = length(rng);
    const int point = std::uniform_int_distribution<int>(0, n)(rng);
    for (int k = 0; k < n; ++k) {
      if (k == point && i % 3 != 0) text += '.';
      text += static_cast<char>('0' + digit(rng));
    }
    const Converted<double> read = ToNumber(text);
    ASSERT_TRUE(read.Ok()) << text;
    ASSERT_EQ(read.Value, std::strtod(text.c_str(), nullptr)) << text;
    ASSERT_EQ(std::signbit(read.Value), std::signbit(std::strtod(text.c_str(), nullptr))) << text;
  }
}

}  // namespace
}  // namespace kodra
