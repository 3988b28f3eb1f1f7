#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "richtext/PlainRichText.h"
#include "tests/richtext/ReportFixtures.h"
#include "text/Win1252.h"

namespace kodra {
namespace {

using namespace kodra::testing;

struct PlainCase {
  const char* Name;
  std::string Text;
  std::vector<ColourSpan> Spans;
  RichText Expected;
};

TEST(PlainTextRichText, OneParagraphPerLineWithTheSpansColoured) {
  const std::vector<PlainCase> cases = {
      {"empty text", "", {}, Doc({})},
      {"lines ended by CR LF, CR or LF",
       "a\r\n\r\nb\rc\nd",
       {},
       Doc({Para({TextRun("a")}), Para({}), Para({TextRun("b")}), Para({TextRun("c")}),
            Para({TextRun("d")})})},
      {"a last line end adds no paragraph", "a\r\n", {}, Doc({Para({TextRun("a")})})},
      {"Windows-1252 bytes become their characters",
       "360\xB0 \x80\x93",
       {},
       Doc({Para({TextRun("360\u00B0 \u20AC\u201C")})})},
      {"offsets count CR LF as two",
       "ab\r\ncd\r\nef",
       {{1, 1, Red}, {4, 2, Blue}, {9, 1, Green}},
       Doc({Para({TextRun("a"), TextRun("b", Courier9(Red))}),
            Para({TextRun("cd", Courier9(Blue))}),
            Para({TextRun("e"), TextRun("f", Courier9(Green))})})},
      {"a span across a line end colours both lines",
       "ab\r\ncd",
       {{1, 4, Red}},
       Doc({Para({TextRun("a"), TextRun("b", Courier9(Red))}),
            Para({TextRun("c", Courier9(Red)), TextRun("d")})})},
      {"a later span wins; spans past the end are cut",
       "abcd",
       {{0, 3, Red}, {1, 1, Blue}, {3, 99, Green}, {99, 1, Red}},
       Doc({Para({TextRun("a", Courier9(Red)), TextRun("b", Courier9(Blue)),
                  TextRun("c", Courier9(Red)), TextRun("d", Courier9(Green))})})},
      {"neighbouring spans of one colour make one run",
       "abc",
       {{0, 1, Red}, {1, 1, Red}},
       Doc({Para({TextRun("ab", Courier9(Red)), TextRun("c")})})},
  };
  for (const PlainCase& c : cases) {
    EXPECT_EQ(PlainTextRichText(c.Text, Courier9(), c.Spans), c.Expected) << c.Name;
  }
}

// Every marked item of the golden reports comes out in its colour, and
// nothing else is coloured.
TEST(PlainTextRichText, GoldenReportsCarryTheirMarks) {
  for (const std::string& name : GoldenReports) {
    const ColouredReport report = LoadColouredReport(name);
    ASSERT_FALSE(report.Spans.empty()) << name;
    const RichText text = ReportRichText(report);
    std::vector<std::optional<RichColour>> expected(report.Text.size());
    for (const ColourSpan& s : report.Spans) {
      for (std::size_t i = s.Start; i < s.Start + s.Length; ++i) expected[i] = s.Colour;
    }
    // Walk the paragraphs and the report bytes side by side.
    std::size_t pos = 0;
    for (const RichParagraph& p : text.Paragraphs) {
      for (const RichRun& r : p.Runs) {
        EXPECT_EQ(r.Format.Font, "Courier New");
        EXPECT_EQ(r.Format.Points, 9);
        for (char byte : Utf8ToWin1252(r.Text)) {
          ASSERT_EQ(byte, report.Text[pos]) << name << " at " << pos;
          EXPECT_EQ(r.Format.Colour, expected[pos]) << name << " at " << pos;
          ++pos;
        }
      }
      if (pos < report.Text.size()) {
        ASSERT_EQ(report.Text.substr(pos, 2), "\r\n") << name;
        pos += 2;
      }
    }
    EXPECT_EQ(pos, report.Text.size()) << name;
  }
}

}  // namespace
}  // namespace kodra
