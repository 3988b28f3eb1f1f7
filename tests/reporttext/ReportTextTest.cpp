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
  r.AddMarked("****", ColourCode::Red);
  r.Line();
  r.AddMarked("**", ColourCode::Green);
  ASSERT_EQ(r.Marks.size(), 2u);
  EXPECT_EQ(r.Marks[0], (ColourMark{ColourCode::Red, 9, 4}));
  EXPECT_EQ(r.Marks[1], (ColourMark{ColourCode::Green, 15, 2}));
  EXPECT_EQ(r.Text.substr(r.Marks[1].Start, 2), "**");
}

TEST(ReportText, ColourCodes) {
  EXPECT_EQ(ColourOf(ColourCode::Red), (Rgb{255, 0, 0}));
  EXPECT_EQ(ColourOf(ColourCode::Blue), (Rgb{0, 0, 255}));
  EXPECT_EQ(ColourOf(ColourCode::Green), (Rgb{0, 255, 0}));
  EXPECT_FALSE(ColourOf(ColourCode::None).has_value());
}

}  // namespace
}  // namespace kodra
