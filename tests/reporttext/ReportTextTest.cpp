#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/reporttext/ReportText.h"
#include "text/TextHelpers.h"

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

// The left column laid out as Justify lays it out, whatever its pieces
// hold: blanks at either end (an empty first or last field), too long for
// the column or for the room on the stack, all blanks, no column at all.
TEST(AppendTwoColumns, LeftColumnAsJustifyLaysItOut) {
  const std::string longField(600, 'x');
  const std::string blanksAround = "  " + std::string(520, 'y') + "  ";
  const std::vector<std::vector<std::string_view>> lefts = {
      {},
      {"Client"},
      {"", " County"},
      {"Tulare", ", ", "CA", " ", ""},
      {"  padded  "},
      {"   "},
      {"exactly twelve"},
      {"much longer than the column itself"},
      {longField},
      {blanksAround},
      {" ", longField, " "},
  };
  for (const std::int16_t width : {std::int16_t{-1}, std::int16_t{0}, std::int16_t{1},
                                   std::int16_t{14}, std::int16_t{38}, std::int16_t{600}}) {
    for (const std::vector<std::string_view>& pieces : lefts) {
      std::string joined;
      for (std::string_view piece : pieces) joined += piece;
      std::string text = "before\r\n";
      std::string expected = text + Justify(joined, width, Align::Left) + "right\r\n";
      switch (pieces.size()) {
        case 0: AppendTwoColumns(text, width, {}, {"right"}); break;
        case 1: AppendTwoColumns(text, width, {pieces[0]}, {"ri", "ght"}); break;
        case 2: AppendTwoColumns(text, width, {pieces[0], pieces[1]}, {"right"}); break;
        case 3: AppendTwoColumns(text, width, {pieces[0], pieces[1], pieces[2]}, {"right"}); break;
        default:
          AppendTwoColumns(text, width, {pieces[0], pieces[1], pieces[2], pieces[3], pieces[4]},
                           {"right"});
      }
      EXPECT_EQ(text, expected) << '"' << joined << "\" in " << width;
    }
  }
}

TEST(ReportText, ColourCodes) {
  EXPECT_EQ(ColourOf(ColourCode::Red), (Rgb{255, 0, 0}));
  EXPECT_EQ(ColourOf(ColourCode::Blue), (Rgb{0, 0, 255}));
  EXPECT_EQ(ColourOf(ColourCode::Green), (Rgb{0, 255, 0}));
  EXPECT_FALSE(ColourOf(ColourCode::None).has_value());
}

}  // namespace
}  // namespace kodra
