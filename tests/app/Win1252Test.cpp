#include <gtest/gtest.h>

#include <string>

#include "app/Win1252.h"

namespace kodra {
namespace {

TEST(Win1252, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string utf8 = Win1252ToUtf8(all);
  EXPECT_EQ(Utf8ToWin1252(utf8), all);
}

TEST(Win1252, MapsTheProgramsCharactersToTheirUnicodeForms) {
  EXPECT_EQ(Win1252ToUtf8("360\xB0"), "360\u00B0");  // degree sign
  EXPECT_EQ(Win1252ToUtf8("\x80 \x93q\x94 \x96"), "\u20AC \u201Cq\u201D \u2013");
  EXPECT_EQ(Win1252ToUtf8("\xE9\xFF"), "\u00E9\u00FF");
  EXPECT_EQ(Utf8ToWin1252("\u00B0 \u20AC \u2122"), "\xB0 \x80 \x99");
}

TEST(Win1252, CharactersItCannotHoldBecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToWin1252("a\u4E2Db"), "a?b");
  EXPECT_EQ(Utf8ToWin1252("\U0001F600"), "?");
  EXPECT_EQ(Utf8ToWin1252("x\xC3"), "x?");        // cut short
  EXPECT_EQ(Utf8ToWin1252("\xC0\xAF"), "?");      // overlong form
  EXPECT_EQ(Utf8ToWin1252("\xED\xA0\x80"), "?");  // surrogate
}

}  // namespace
}  // namespace kodra
