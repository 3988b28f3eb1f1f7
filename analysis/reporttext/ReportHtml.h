#pragma once
// The report saved as HTML: the report's plain text in a PRE block, written
// as Windows-1252 bytes with CR LF line breaks. The report window's
// "Save as HTML" and the command-line tool write exactly these bytes.

#include <string>
#include <string_view>

namespace kodra {

// "<HTML><HEAD></HEAD><PRE>", an empty line, the text with "&", "<" and ">"
// written as "&amp;", "&lt;" and "&gt;" (so that a client name such as
// "<b>" or "Smith & Sons" shows as typed), a line break, then
// "</PRE></BODY></HTML>" and an empty line. Every other byte of the text is
// kept as it is.
std::string ReportHtml(std::string_view reportText);

}  // namespace kodra
