#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "richtext/RtfWriter.h"
#include "tests/richtext/RichTextSamples.h"

namespace kodra {
namespace {

using namespace kodra::testing;

const std::string Head = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n";
const std::string CourierTable = "{\\fonttbl{\\f0\\fnil\\fcharset0 Courier New;}}\r\n";

struct WriterCase {
  const char* Name;
  RichText Text;
  std::string Expected;
};

TEST(WriteRtf, WritesTablesThenEachRunAsTheChangesFromTheOneBefore) {
  const std::vector<WriterCase> cases = {
      {"empty document", Doc({}),
       Head + "{\\fonttbl{\\f0\\fnil\\fcharset0 ;}}\r\n{\\colortbl;}\r\n}\r\n"},
      {"one line of the report font", Doc({Para({TextRun("Hello")})}),
       Head + CourierTable + "{\\colortbl;}\r\n\\f0\\fs18 Hello}\r\n"},
      {"no \\par after the last paragraph",
       Doc({Para({TextRun("A")}), Para({}), Para({TextRun("B")})}),
       Head + CourierTable + "{\\colortbl;}\r\n\\f0\\fs18 A\\par\r\n\\par\r\nB}\r\n"},
      {"an empty last paragraph kept by one \\par more", Doc({Para({TextRun("A")}), Para({})}),
       Head + CourierTable + "{\\colortbl;}\r\n\\f0\\fs18 A\\par\r\n\\par}\r\n"},
      {"escapes, tab and line break", Doc({Para({TextRun("a\\b{c}\td\u2028e\r\nf")})}),
       Head + CourierTable +
           "{\\colortbl;}\r\n\\f0\\fs18 a\\\\b\\{c\\}\\tab d\\line e\\line f}\r\n"},
      {"Windows-1252 beyond ASCII as \\'hh, controls too",
       Doc({Para({TextRun("\u00B0\u00E9\u20AC\x01\x7F")})}),
       Head + CourierTable + "{\\colortbl;}\r\n\\f0\\fs18 \\'b0\\'e9\\'80\\'01\\'7f}\r\n"},
      {"other characters as signed \\uN with a fallback",
       Doc({Para({TextRun("\u4E2D\uFFFD\U0001F600")})}),
       Head + CourierTable + "{\\colortbl;}\r\n\\f0\\fs18 \\u20013?\\u-3?\\u-10179?\\u-8704?}\r\n"},
      {"colours in order of first use, 0 for none",
       Doc({Para({TextRun("r", Courier9(Red)), TextRun("b", Courier9(Blue)),
                  TextRun("R", Courier9(Red)), TextRun(" ")})}),
       Head + CourierTable +
           "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
           "\\f0\\fs18\\cf1 r\\cf2 b\\cf1 R\\cf0  }\r\n"},
      {"bold, italic, underline on and off",
       Doc({Para({TextRun("B", Courier9({}, true)), TextRun("I", Courier9({}, false, true)),
                  TextRun("U", Courier9({}, false, false, true)), TextRun("p")})}),
       Head + CourierTable + "{\\colortbl;}\r\n\\f0\\fs18\\b B\\b0\\i I\\i0\\ul U\\ulnone p}\r\n"},
      {"fonts in order of first use; 12 pt needs no \\fs",
       Doc({Para({TextRun("a", Format("Arial", 12)), TextRun("c")}),
            Para({TextRun("d", Format("Arial", 12))})}),
       Head + "{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}{\\f1\\fnil\\fcharset0 Courier New;}}\r\n"
              "{\\colortbl;}\r\n\\f0 a\\f1\\fs18 c\\par\r\n\\f0\\fs24 d}\r\n"},
      {"a \";\" in a font name", Doc({Para({TextRun("x", Format("A;B\u00E9", 12))})}),
       Head + "{\\fonttbl{\\f0\\fnil\\fcharset0 A\\'3bB\\'e9;}}\r\n{\\colortbl;}\r\n\\f0 x}\r\n"},
      {"sizes rounded to half points, nonsense sizes as 12 pt",
       Doc({Para(
           {TextRun("a", Format("Courier New", 10.26)), TextRun("b", Format("Courier New", -3))})}),
       Head + CourierTable + "{\\colortbl;}\r\n\\f0\\fs21 a\\fs24 b}\r\n"},
      {"runs without text write nothing", Doc({Para({TextRun("", Courier9(Red)), TextRun("x")})}),
       Head + CourierTable + "{\\colortbl;}\r\n\\f0\\fs18 x}\r\n"},
  };
  for (const WriterCase& c : cases) {
    EXPECT_EQ(WriteRtf(c.Text), c.Expected) << c.Name;
  }
}

TEST(WriteRtf, OutputIsSevenBitAscii) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);  // malformed UTF-8 included
  const std::string rtf = WriteRtf(Doc({Para({TextRun(all)})}));
  for (char c : rtf) EXPECT_LT(static_cast<unsigned char>(c), 0x80);
}

}  // namespace
}  // namespace kodra
