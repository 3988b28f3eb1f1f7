#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "richtext/RtfReader.h"
#include "tests/richtext/RichTextSamples.h"
#include "tests/support/TestSupport.h"

namespace kodra {
namespace {

using namespace kodra::testing;

struct ErrorCase {
  const char* Name;
  std::string Rtf;
  RtfError Error;
};

TEST(ReadRtfBrokenInput, WhatIsNotRtfOrTooMuchIsAnError) {
  const std::vector<ErrorCase> cases = {
      {"empty", "", RtfError::NotRtf},
      {"plain text", "Hello, world", RtfError::NotRtf},
      {"no backslash", "{rtf1 x}", RtfError::NotRtf},
      {"cut in the header", "{\\rt", RtfError::NotRtf},
      {"upper case", "{\\RTF1 x}", RtfError::NotRtf},
      {"a byte order mark and blanks first", "\xEF\xBB\xBF \r\n{\\rtf1 x}", RtfError::None},
      {"nested 255 deep", "{\\rtf1" + std::string(254, '{') + "x", RtfError::None},
      {"nested 257 deep", "{\\rtf1" + std::string(256, '{') + "x", RtfError::TooDeep},
      {"a million open braces", "{\\rtf1" + std::string(1'000'000, '{'), RtfError::TooDeep},
      {"deep inside a skipped group", "{\\rtf1{\\*\\x" + std::string(300, '{'), RtfError::TooDeep},
  };
  for (const ErrorCase& c : cases) {
    RtfReadResult result = ReadRtf(c.Rtf);
    EXPECT_EQ(result.Error, c.Error) << c.Name;
    if (!result.Ok()) {
      EXPECT_TRUE(result.Text.Paragraphs.empty()) << c.Name;
      EXPECT_FALSE(RtfErrorText(result.Error).empty()) << c.Name;
    }
  }
}

TEST(ReadRtfBrokenInput, LimitsOnSizeParagraphsAndRuns) {
  RtfLimits limits;
  limits.MaxBytes = 16;
  EXPECT_EQ(ReadRtf("{\\rtf1 123456789}", limits).Error, RtfError::TooLarge);
  EXPECT_EQ(ReadRtf("{\\rtf1 12345678}", limits).Error, RtfError::None);

  limits = {};
  limits.MaxParagraphs = 2;
  EXPECT_EQ(ReadRtf("{\\rtf1 a\\par b\\par}", limits).Error, RtfError::None);
  EXPECT_EQ(ReadRtf("{\\rtf1 a\\par b\\par c}", limits).Error, RtfError::TooComplex);

  limits = {};
  limits.MaxRuns = 3;
  EXPECT_EQ(ReadRtf("{\\rtf1 \\b a\\b0 b\\b c\\b d}", limits).Error, RtfError::None);
  EXPECT_EQ(ReadRtf("{\\rtf1 \\b a\\b0 b\\b c\\b0 d}", limits).Error, RtfError::TooComplex);
}

struct TextCase {
  std::string Rtf;
  std::string Text;
};

TEST(ReadRtfBrokenInput, TruncatedUnbalancedAndHugeNumbersStillRead) {
  const std::vector<TextCase> cases = {
      {"{\\rtf1 abc", "abc"},
      {"{\\rtf1 a{\\b b", "ab"},
      {"{\\rtf1 a}}}b{{{", "a"},
      {"{\\rtf1 a\\", "a"},
      {"{\\rtf1 a\\'", "a"},
      {"{\\rtf1 a\\'4", "a4"},  // not a byte: backslash and quote are dropped
      {"{\\rtf1 a\\u", "a"},
      {"{\\rtf1 a\\u-", "a-"},
      {"{\\rtf1 a\\bin", "a"},
      {"{\\rtf1 a\\bin99999999999999999999 bcd}", "a"},
      {"{\\rtf1 a\\bin-5 bcd}", "abcd"},
      {"{\\rtf1 {\\fonttbl{\\f0 Ari", ""},
      {"{\\rtf1 \\u99999999999?x}", "\uFFFDx"},
      {"{\\rtf1 \\u-99999999999?x}", "\uFFFDx"},
      {"{\\rtf1 \\u-32768?x}", "\u8000x"},
      {"{\\rtf1 \\uc99999999999\\u65 bcd}", "A"},
      {"{\\rtf1 \\uc-5\\u65 bcd}", "Abcd"},
      {"{\\rtf1 \\b99999999999999 \\i-99999999999999 x}", "x"},
      {"{\\rtf1 \\cf-2147483648\\f-99999\\fs-7 x}", "x"},
      {"{\\rtf1 \\f99999999999999999999999999999999999999 x}", "x"},
      {std::string("{\\rtf1 a\x01\x02\x7F\x00 b}", 15), "a b"},
  };
  for (const TextCase& c : cases) {
    RtfReadResult result = ReadRtf(c.Rtf);
    ASSERT_TRUE(result.Ok()) << c.Rtf;
    EXPECT_EQ(PlainText(result.Text), c.Text) << c.Rtf;
  }
  // Out-of-range numbers end up within what the value can hold.
  RtfReadResult result = ReadRtf(
      "{\\rtf1{\\colortbl;\\red99999\\green-3\\blue256;}\\fs99999999999999\\b99999999\\cf1 x}");
  ASSERT_TRUE(result.Ok());
  EXPECT_EQ(result.Text.Paragraphs[0].Runs[0],
            TextRun("x", Format("", 1638, RichColour{255, 0, 255}, true)));
}

// Every prefix of real documents, and random bytes and mutations of them:
// each read returns, and what it gives is no larger than a small multiple
// of what went in (no character grows beyond 4 bytes of UTF-8).
TEST(ReadRtfBrokenInput, TruncationsMutationsAndJunkNeverCrash) {
  std::vector<std::string> documents;
  for (const char* name : {"word.rtf", "libreoffice.rtf", "wordpad.rtf", "bin.rtf"}) {
    documents.push_back(ReadBytes(FixturePath(std::string("richtext/") + name)));
  }
  auto check = [](const std::string& input) {
    RtfReadResult result = ReadRtf(input);
    std::size_t bytes = 0;
    for (const RichParagraph& p : result.Text.Paragraphs) {
      for (const RichRun& r : p.Runs) bytes += r.Text.size();
    }
    EXPECT_LE(bytes, 4 * input.size());
    EXPECT_LE(result.Text.Paragraphs.size(), input.size());
  };
  for (const std::string& doc : documents) {
    for (std::size_t n = 0; n <= doc.size(); ++n) check(doc.substr(0, n));
  }
  std::mt19937 random(20240304);
  const std::string alphabet = "{}\\'*;- 0123456789abcdefuinparbfsclotv\r\n\x80\xff";
  for (int round = 0; round < 3000; ++round) {
    std::string input;
    switch (round % 3) {
      case 0: {  // junk bytes behind a valid start
        input = "{\\rtf1 ";
        const std::size_t n = random() % 400;
        for (std::size_t i = 0; i < n; ++i) input += static_cast<char>(random() % 256);
        break;
      }
      case 1: {  // a document's bytes changed in a few places
        input = documents[random() % documents.size()];
        for (int k = 0; k < 8; ++k) input[random() % input.size()] = static_cast<char>(random());
        break;
      }
      default: {  // a stream of RTF's own characters
        input = "{\\rtf1";
        const std::size_t n = random() % 600;
        for (std::size_t i = 0; i < n; ++i) input += alphabet[random() % alphabet.size()];
      }
    }
    check(input);
  }
}

}  // namespace
}  // namespace kodra
