// The bytes of the report saved as HTML.

#include <gtest/gtest.h>

#include "analysis/reporttext/ReportHtml.h"

namespace kodra {
namespace {

TEST(ReportHtml, WrapsTheTextInThePreBlockWithItsLineBreaks) {
  EXPECT_EQ(ReportHtml("Line 1\r\nLine 2"),
            "<HTML><HEAD></HEAD><PRE>\r\n\r\nLine 1\r\nLine 2\r\n</PRE></BODY></HTML>\r\n\r\n");
  EXPECT_EQ(ReportHtml(""), "<HTML><HEAD></HEAD><PRE>\r\n\r\n\r\n</PRE></BODY></HTML>\r\n\r\n");
}

TEST(ReportHtml, EscapesAmpersandAndAngleBracketsOnly) {
  // A client name typed as "<b>Smith & Sons</b>" shows as typed; quotes and
  // Windows-1252 letters (e acute, 0xE9; euro, 0x80) stay single bytes.
  EXPECT_EQ(ReportHtml("<b>Smith & Sons</b> \"Caf\xE9\" \x80 &amp;"),
            "<HTML><HEAD></HEAD><PRE>\r\n\r\n"
            "&lt;b&gt;Smith &amp; Sons&lt;/b&gt; \"Caf\xE9\" \x80 &amp;amp;"
            "\r\n</PRE></BODY></HTML>\r\n\r\n");
}

}  // namespace
}  // namespace kodra
