#include <gtest/gtest.h>

#include "analysis/reporttext/ReportText.h"

namespace kodra {
namespace {

TEST(ReportText, RulesAndLinesEndInCrLf) {
  EXPECT_EQ(Rule(), std::string(80, '=') + "\r\n");
  EXPECT_EQ(Rule(70), std::string(70, '=') + "\r\n");
  ReportText r;
  r.Line("ab");
  r.Line();
  EXPECT_EQ(r.Text, "ab\r\n\r\n");
}

TEST(ReportText, MarksCountCrLfAsTwoCharacters) {
  ReportText r;
  r.Line("title");
  r.Add("  ");
  r.AddMarked("****", ColourRed);
  r.Line();
  r.AddMarked("**", ColourGreen);
  ASSERT_EQ(r.Marks.size(), 2u);
  EXPECT_EQ(r.Marks[0], (ColourMark{ColourRed, 9, 4}));
  EXPECT_EQ(r.Marks[1], (ColourMark{ColourGreen, 15, 2}));
  EXPECT_EQ(r.Text.substr(r.Marks[1].Start, 2), "**");
}

TEST(ReportText, ColourCodes) {
  EXPECT_EQ(ColourOf(1), (Rgb{255, 0, 0}));
  EXPECT_EQ(ColourOf(2), (Rgb{0, 0, 255}));
  EXPECT_EQ(ColourOf(3), (Rgb{0, 255, 0}));
  EXPECT_FALSE(ColourOf(0).has_value());
  EXPECT_FALSE(ColourOf(4).has_value());
  EXPECT_FALSE(ColourOf(-1).has_value());
}

}  // namespace
}  // namespace kodra
