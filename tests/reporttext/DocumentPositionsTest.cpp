#include <gtest/gtest.h>

#include "analysis/reporttext/DocumentPositions.h"

namespace kodra {
namespace {

TEST(DocumentPositions, EachCrLfBeforeTheOffsetCountsOne) {
  // "ab\r\ncd\r\n\r\ne\rf\ng": offsets 0..14, CR LF pairs at 2, 6 and 8.
  const std::string text = "ab\r\ncd\r\n\r\ne\rf\ng";
  const DocumentPositions positions(text);
  struct Case {
    int offset;
    int position;
  };
  const Case cases[] = {
      {0, 0},   {2, 2},  {3, 2},                        // between CR and LF: the line break itself
      {4, 3},   {6, 5},  {8, 6},   {10, 7},             // lone CR and lone LF count one each
      {11, 8},  {12, 9}, {13, 10}, {14, 11}, {15, 12},  // the end of the text
      {99, 12}, {-5, 0},                                // clamped to the text
  };
  for (const Case& c : cases) EXPECT_EQ(positions.At(c.offset), c.position) << c.offset;
}

TEST(DocumentPositions, MarksOfABarWithItsLineEnd) {
  // Two bars as the data graph marks them: the "#" run and its CR LF.
  const std::string text = "title\r\n  |###\r\n  |#####\r\nend";
  const std::vector<ColourMark> marks = {{ColourCode::Red, 10, 5}, {ColourCode::Green, 18, 7}};
  EXPECT_EQ(text.substr(10, 5), "###\r\n");
  const std::vector<TextSpan> spans = DocumentSpans(text, marks);
  ASSERT_EQ(spans.size(), 2u);
  // In the box: "title\n  |###\n  |#####\nend"; each bar keeps its line break.
  EXPECT_EQ(spans[0], (TextSpan{9, 4}));
  EXPECT_EQ(spans[1], (TextSpan{16, 6}));
  EXPECT_TRUE(DocumentSpans("", {}).empty());
}

TEST(DocumentPositions, TextWithoutCrLfIsUnchanged) {
  const DocumentPositions positions("one line");
  for (int i = 0; i <= 8; ++i) EXPECT_EQ(positions.At(i), i);
  EXPECT_EQ(positions.Span({ColourCode::Blue, 4, 4}), (TextSpan{4, 4}));
}

}  // namespace
}  // namespace kodra
