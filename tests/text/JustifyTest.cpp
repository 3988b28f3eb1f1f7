#include <gtest/gtest.h>

#include "text/TextHelpers.h"

namespace kodra {
namespace {

struct JustifyCase {
  const char* text;
  std::int16_t width;
  const char* align;
  const char* expected;
};

class JustifyTable : public ::testing::TestWithParam<JustifyCase> {};

TEST_P(JustifyTable, LaysTextIntoItsColumn) {
  const JustifyCase& c = GetParam();
  EXPECT_EQ(Justify(c.text, c.width, AlignFromCode(c.align)), c.expected)
      << "'" << c.text << "' width " << c.width << " align " << c.align;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JustifyTable,
    ::testing::Values(JustifyCase{" 12.5 ", 8, "L", "    12.5"},
                      JustifyCase{" 12.5 ", 8, "R", "12.5    "},
                      JustifyCase{"12.5", 8, "l", "    12.5"},
                      JustifyCase{"12.5", 8, "r", "12.5    "},
                      JustifyCase{"Timer", 25, "C", "          Timer          "},
                      JustifyCase{"Average", 24, "C", "         Average        "},
                      JustifyCase{"abcd", 7, "c", "  abcd "},  // odd fill goes left
                      JustifyCase{"abcdef", 4, "L", "abcd"}, JustifyCase{"abcdef", 4, "R", "abcd"},
                      JustifyCase{"abcdef", 4, "C", "abcd"}, JustifyCase{"abcdef", 4, "X", "abcd"},
                      JustifyCase{"abc", 6, "X", "abc"},  // unknown code: no fill
                      JustifyCase{"abc", 6, "", "abc"}, JustifyCase{"abc", 0, "L", ""},
                      JustifyCase{"abc", -3, "L", ""},
                      JustifyCase{"\tab ", 5, "L", "  \tab"},  // only blanks are trimmed
                      JustifyCase{"   ", 3, "R", "   "}));

TEST(Justify, FillsWithTheCharacterGiven) {
  EXPECT_EQ(Justify("7", 3, Align::Right, '0'), "007");
  EXPECT_EQ(Justify("7", 3, Align::Left), "7  ");  // blanks unless told
}

}  // namespace
}  // namespace kodra
