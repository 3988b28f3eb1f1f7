#include "analysis/reporttext/ReportHtml.h"

#include "analysis/reporttext/ReportText.h"

namespace kodra {

namespace {

constexpr std::string_view OpeningTags = "<HTML><HEAD></HEAD><PRE>";
constexpr std::string_view ClosingTags = "</PRE></BODY></HTML>";

void AppendEscaped(std::string& out, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c;
    }
  }
}

}  // namespace

std::string ReportHtml(std::string_view reportText) {
  std::string html;
  html.reserve(reportText.size() + reportText.size() / 16 + 64);
  // Three writes, each followed by a line break; the first write carries a
  // line break of its own, hence the empty line after the opening tags.
  html += OpeningTags;
  html += CRLF;
  html += CRLF;
  AppendEscaped(html, reportText);
  html += CRLF;
  html += ClosingTags;
  html += CRLF;
  html += CRLF;
  return html;
}

}  // namespace kodra
