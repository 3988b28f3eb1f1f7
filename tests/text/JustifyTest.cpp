#include <gtest/gtest.h>

#include <random>
#include <string>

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

// Justify as the program's documents put it, step by step.
std::string ReferenceJustify(std::string text, int width, Align align) {
  const auto first = text.find_first_not_of(' ');
  text =
      first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
  if (width <= 0) return "";
  text = text.substr(0, static_cast<std::size_t>(width));
  const std::size_t d = static_cast<std::size_t>(width) - text.size();
  switch (align) {
    case Align::Right: return std::string(d, ' ') + text;
    case Align::Left: return text + std::string(d, ' ');
    case Align::Centre: return std::string((d + 1) / 2, ' ') + text + std::string(d / 2, ' ');
    case Align::None: break;
  }
  return text;
}

// Every way the writers lay out a column (a string of its own, in place
// behind what is written, into blanks) agrees with it, for
// texts of blanks, tabs and letters of every length, including fields of
// hundreds of blanks.
TEST(Justify, EveryWayOfLayingOutAgrees) {
  std::mt19937 rng(5);
  const char letters[] = {' ', ' ', ' ', 'x', '\t'};
  for (int i = 0; i < 20000; ++i) {
    const int length =
        i % 10 == 0 ? 300 + static_cast<int>(rng() % 300) : static_cast<int>(rng() % 40);
    std::string text;
    for (int k = 0; k < length; ++k) text += letters[rng() % 5];
    if (i % 7 == 0) text = std::string(static_cast<std::size_t>(length), ' ');
    const auto width = static_cast<std::int16_t>(static_cast<int>(rng() % 48) - 2);
    const auto align = static_cast<Align>(rng() % 4);
    const std::string expected = ReferenceJustify(text, width, align);
    ASSERT_EQ(Justify(text, width, align), expected) << "'" << text << "' " << width;

    const auto first = text.find_first_not_of(' ');
    const std::string trimmed = first == std::string::npos
                                    ? ""
                                    : text.substr(first, text.find_last_not_of(' ') - first + 1);
    ASSERT_EQ(TrimBlanks(text), trimmed) << "'" << text << "'";

    std::string behind = "before|" + text;
    JustifyFrom(behind, 7, width, align);
    ASSERT_EQ(behind, "before|" + expected) << "'" << text << "' " << width;

    if (width >= 0 && align != Align::None) {
      std::string blanks(static_cast<std::size_t>(width), ' ');
      PutJustified(blanks.data(), text, static_cast<std::size_t>(width), align);
      ASSERT_EQ(blanks, expected) << "'" << text << "' " << width;
    }
  }
}

}  // namespace
}  // namespace kodra
