#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "richtext/RtfReader.h"
#include "tests/richtext/ReportFixtures.h"
#include "tests/richtext/RichTextSamples.h"
#include "tests/support/TestSupport.h"

namespace kodra {
namespace {

using namespace kodra::testing;

std::vector<std::string> Paragraphs(const RichText& text) {
  std::vector<std::string> out;
  for (const RichParagraph& p : text.Paragraphs) {
    std::string line;
    for (const RichRun& r : p.Runs) line += r.Text;
    out.push_back(line);
  }
  return out;
}

RichText Read(const std::string& rtf) {
  RtfReadResult result = ReadRtf(rtf);
  EXPECT_TRUE(result.Ok()) << RtfErrorText(result.Error);
  return result.Text;
}

RichText ReadFixture(const std::string& name) {
  return Read(ReadBytes(FixturePath("richtext/" + name)));
}

struct TextCase {
  const char* Body;  // inside "{\rtf1\ansi ... }"
  std::vector<std::string> Paragraphs;
};

TEST(ReadRtf, TextOfControlWordsSymbolsAndDestinations) {
  const std::vector<TextCase> cases = {
      {"", {}},
      {"plain", {"plain"}},
      {"a\\par b", {"a", "b"}},
      {"a\\par", {"a"}},  // a closing \par adds no empty paragraph
      {"a\\par\\par", {"a", ""}},
      {"a\\\r\nb\\\nc", {"a", "b", "c"}},  // backslash before a line end is \par
      {"a\r\n b\rc\nd", {"a bcd"}},        // line ends in the file are not text
      {"\\{\\}\\\\", {"{}\\"}},
      {"x\\~y\\_z\\-w", {"x\u00A0y\u2011zw"}},
      {"\\tab\\line\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote",
       {"\t\u2028\u2014\u2013\u2022\u2018\u2019\u201C\u201D"}},
      {"\\'e9\\'80\\'E9\\'xz", {"\u00E9\u20AC\u00E9xz"}},  // a broken \' is dropped
      {"caf\xe9", {"caf\u00E9"}},                          // raw 8-bit text as Windows-1252
      {"\\u8364?\\u-3?\\u20013 x", {"\u20AC\uFFFD\u4E2D"}},
      {"\\uc2\\u8364\\'80\\'80x\\uc0\\u8364 y", {"\u20ACx\u20ACy"}},
      {"{\\uc1\\u8364}ab", {"\u20ACab"}},                   // a group's end stops the skipping
      {"\\u8364\\'80 \\u8364\\par x", {"\u20AC \u20ACx"}},  // a word counts as one too
      {"\\u-10179?\\u-8704?|\\u-10179?x", {"\U0001F600|\uFFFDx"}},
      {"\\u0?a", {"a"}},
      {"a{\\*\\unknown b{c}}d", {"ad"}},
      {"a{\\unknown b}c", {"abc"}},  // an unknown destination's text still shows
      {"a{\\info{\\title t}}{\\stylesheet{s;}}{\\header h}{\\footer f}b", {"ab"}},
      {"a{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt link}}b", {"alinkb"}},
      {"a{\\v hidden}b{\\v0 shown}", {"abshown"}},
      {"a\\cell b\\cell\\row c", {"a\tb\t", "c"}},
      {"a\\page b\\par\\page\\sect c", {"a", "b", "c"}},
      {"a\\bin3 {}\\b", {"ab"}},
      {"\\pict x", {"x"}},  // at the document's own level it would hide everything
      {"\\b1\\i0\\ul\\fs20\\f9\\cf99\\plain\\pard t", {"t"}},
      {"x\\averyveryverylongcontrolwordthatnobodyknowsaboutatall y", {"xy"}},
  };
  for (const TextCase& c : cases) {
    const std::string rtf = std::string("{\\rtf1\\ansi ") + c.Body + "}";
    EXPECT_EQ(Paragraphs(Read(rtf)), c.Paragraphs) << c.Body;
  }
}

TEST(ReadRtf, FormatsFromTheTablesAndTheGroups) {
  const RichText text = Read(
      "{\\rtf1\\ansi\\deff1{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fmodern Courier "
      "New;}\\f2\\froman Times;}{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
      "a{\\b\\cf1 b{\\i\\fs18 c}d}\\f0 e\\f7 f\\cf2\\ulnone\\ul g\\plain h\\fs\\cf9 i\\f2 j}");
  const RichFormat base = Format("Courier New", 12);
  const std::vector<RichRun> expected = {
      TextRun("a", base),
      TextRun("b", Format("Courier New", 12, Red, true)),
      TextRun("c", Format("Courier New", 9, Red, true, true)),
      TextRun("d", Format("Courier New", 12, Red, true)),
      TextRun("e", Format("Arial", 12)),
      TextRun("f", base),  // no font 7: the default font
      TextRun("g", Format("Courier New", 12, Blue, false, false, true)),
      TextRun("hi", base),
      TextRun("j", Format("Times", 12)),
  };
  ASSERT_EQ(text.Paragraphs.size(), 1u);
  EXPECT_EQ(text.Paragraphs[0].Runs, expected);
}

TEST(ReadRtf, FontNamesWithFallbacksAndEscapes) {
  const RichText text = Read(
      "{\\rtf1{\\fonttbl{\\f0\\fnil{\\*\\panose 0203}A\\'3bB\\u233?{\\*\\falt Z};}{\\f1 "
      "NoSemicolon}}\\f0 x\\f1 y}");
  ASSERT_EQ(text.Paragraphs.size(), 1u);
  ASSERT_EQ(text.Paragraphs[0].Runs.size(), 2u);
  EXPECT_EQ(text.Paragraphs[0].Runs[0].Format.Font, "A;B\u00E9");
  EXPECT_EQ(text.Paragraphs[0].Runs[1].Format.Font, "NoSemicolon");
}

TEST(ReadRtf, WordPadDocument) {
  const RichText text = ReadFixture("wordpad.rtf");
  EXPECT_EQ(
      Paragraphs(text),
      (std::vector<std::string>{"Plain bold and italic, underlined.", "Red Courier then blue",
                                "Caf\u00E9 costs 5 \u20AC and \u4E2D\ttabbed\u2028next line", ""}));
  const RichFormat calibri = Format("Calibri", 11);
  EXPECT_EQ(text.Paragraphs[0].Runs,
            (std::vector<RichRun>{
                TextRun("Plain ", calibri), TextRun("bold", Format("Calibri", 11, {}, true)),
                TextRun(" and ", calibri),
                TextRun("italic", Format("Calibri", 11, {}, false, true)), TextRun(", ", calibri),
                TextRun("underlined", Format("Calibri", 11, {}, false, false, true)),
                TextRun(".", calibri)}));
  EXPECT_EQ(text.Paragraphs[1].Runs,
            (std::vector<RichRun>{TextRun("Red Courier", Courier9(Red)),
                                  TextRun(" then ", Courier9()), TextRun("blue", Courier9(Blue))}));
}

TEST(ReadRtf, WordDocumentWithTablesFieldsListsAndPictures) {
  const RichText text = ReadFixture("word.rtf");
  EXPECT_EQ(Paragraphs(text),
            (std::vector<std::string>{"Quotes \u201Cnested\u201D and bold italic back\u2014red",
                                      "a link after", "\u00B7\tA bullet", "cell one\tcell two\t",
                                      "picture above"}));
  const RichFormat calibri = Format("Calibri", 11);
  EXPECT_EQ(text.Paragraphs[0].Runs,
            (std::vector<RichRun>{TextRun("Quotes \u201Cnested\u201D and ", calibri),
                                  TextRun("bold italic", Format("Calibri", 11, {}, true, true)),
                                  TextRun(" back", calibri),
                                  TextRun("\u2014red", Format("Calibri", 11, Red))}));
  EXPECT_EQ(text.Paragraphs[1].Runs[0],
            TextRun("a link", Format("Calibri", 11, Blue, false, false, true)));
  EXPECT_EQ(text.Paragraphs[2].Runs[0].Format.Font, "Symbol");
}

TEST(ReadRtf, LibreOfficeDocument) {
  const RichText text = ReadFixture("libreoffice.rtf");
  EXPECT_EQ(Paragraphs(text), (std::vector<std::string>{"Red mono plain bold",
                                                        "\u5927\u65E5\u672C \u65E5\U0001F600"}));
  const RichFormat mono = Format("Liberation Mono", 9);
  EXPECT_EQ(text.Paragraphs[0].Runs,
            (std::vector<RichRun>{TextRun("Red mono", Format("Liberation Mono", 9, Red)),
                                  TextRun(" plain ", mono),
                                  TextRun("bold", Format("Liberation Mono", 9, {}, true))}));
  EXPECT_EQ(text.Paragraphs[1].Runs,
            (std::vector<RichRun>{
                TextRun("\u5927\u65E5\u672C \u65E5\U0001F600", Format("Liberation Serif", 12))}));
}

// LibreOffice Writer's own RTF of the full center pivot report: our RTF
// opened there, saved as a Writer document, and that saved as RTF again.
TEST(ReadRtf, ReportAsLibreOfficeWritesItBack) {
  EXPECT_EQ(ReadFixture("libreoffice-report.rtf"),
            ReportRichText(LoadColouredReport("centerpivot/full")));
}

TEST(ReadRtf, BinaryDataIsSkippedWhateverItHolds) {
  EXPECT_EQ(Paragraphs(ReadFixture("bin.rtf")), (std::vector<std::string>{"Before after", "End"}));
}

}  // namespace
}  // namespace kodra
