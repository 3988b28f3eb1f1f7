#include <gtest/gtest.h>

#include <cmath>

#include "analysis/reporttext/Format.h"

namespace kodra {
namespace {

struct FormatCase {
  double value;
  const char* pattern;
  const char* text;
};

class FormatTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTable, WritesTheNumberAsThePatternSays) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(Format(c.value, c.pattern), c.text) << c.value << " with " << c.pattern;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormatTable,
    ::testing::Values(
        // The program's own table.
        FormatCase{0.5, "#,###.00", ".50"}, FormatCase{0, "##", ""}, FormatCase{85, "##.##", "85."},
        FormatCase{1234.5, "#,###", "1,235"}, FormatCase{5, "00", "05"},
        FormatCase{0.853, "00%", "85%"}, FormatCase{1.456, "0.00", "1.46"},
        FormatCase{7.6, "000", "008"},
        // Halves away from zero, on the printed form of the value.
        FormatCase{2.5, "0", "3"}, FormatCase{3.5, "0", "4"}, FormatCase{-2.5, "0", "-3"},
        FormatCase{0.855, "00%", "86%"}, FormatCase{0.125, "0.00", "0.13"},
        FormatCase{1.005, "0.00", "1.01"}, FormatCase{2.675, "0.00", "2.68"},
        FormatCase{static_cast<float>(0.285), "0.00", "0.28"},  // 0.284999996...
        FormatCase{0.285, "0.00", "0.29"},
        // Zeros, signs, grouping, "#" decimals.
        FormatCase{0, "0.00", "0.00"}, FormatCase{0, "#,###.00", ".00"},
        FormatCase{-0.004, "0.00", "0.00"}, FormatCase{-0.4, "0", "0"},
        FormatCase{-1.5, "0.0", "-1.5"}, FormatCase{-1234567.891, "#,###.00", "-1,234,567.89"},
        FormatCase{999.996, "#,###.00", "1,000.00"}, FormatCase{85.5, "##.##", "85.5"},
        FormatCase{85.25, "##.##", "85.25"}, FormatCase{85.257, "##.##", "85.26"},
        FormatCase{0.5, "##.##", ".5"}, FormatCase{0.001, "##.##", "."},
        FormatCase{123456, "##", "123456"}, FormatCase{12, "#0", "12"},
        FormatCase{0.3, "#0.0", "0.3"}, FormatCase{1, "0%", "100%"},
        FormatCase{0.0005, "0.0%", "0.1%"}, FormatCase{125.66, "#,###.00", "125.66"},
        FormatCase{1e15, "#,###", "1,000,000,000,000,000"}));

TEST(Format, NonFiniteValuesGiveEmptyText) {
  EXPECT_EQ(Format(std::nan(""), "0.00"), "");
  EXPECT_EQ(Format(INFINITY, "#,###"), "");
}

}  // namespace
}  // namespace kodra
