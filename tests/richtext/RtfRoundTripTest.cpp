#include <gtest/gtest.h>

#include <string>

#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"
#include "tests/richtext/ReportFixtures.h"
#include "text/Win1252.h"

namespace kodra {
namespace {

using namespace kodra::testing;

RichText RoundTrip(const RichText& text) {
  RtfReadResult back = ReadRtf(WriteRtf(text));
  EXPECT_TRUE(back.Ok()) << RtfErrorText(back.Error);
  return back.Text;
}

TEST(RtfRoundTrip, GoldenReportsComeBackWithTextAndColours) {
  for (const std::string& name : GoldenReports) {
    const ColouredReport report = LoadColouredReport(name);
    const RichText text = ReportRichText(report);
    const RichText back = RoundTrip(text);
    EXPECT_EQ(back, text) << name;
    EXPECT_EQ(Utf8ToWin1252(PlainText(back)), WithoutLastLineEnd(report.Text)) << name;
  }
}

TEST(RtfRoundTrip, EveryWindows1252ByteAndEveryFormat) {
  std::string bytes;
  for (int b = 1; b < 256; ++b) {
    if (b != '\r' && b != '\n') bytes += static_cast<char>(b);
  }
  const RichText text = Doc({
      Para({TextRun(Win1252ToUtf8(bytes))}),
      Para({}),
      Para({TextRun("bold", Courier9({}, true)), TextRun("italic", Courier9(Red, false, true)),
            TextRun("both", Courier9(Blue, true, true)),
            TextRun("under", Courier9(Green, false, false, true))}),
      Para({TextRun("tab\tline\u2028break", Format("Arial", 10.5)),
            TextRun(" \u4E2D\U0001F600 ", Format("", 12))}),
      Para({}),
  });
  EXPECT_EQ(RoundTrip(text), text);
}

}  // namespace
}  // namespace kodra
