// Another RTF reader agrees with the writer: Debian's unrtf, converting the
// RTF of each golden report, gives the report's lines and shows every
// character in the colour of its mark. unrtf keeps only one of several
// blanks in a row, so blanks are compared that way.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "richtext/RtfWriter.h"
#include "tests/richtext/ReportFixtures.h"

namespace kodra {
namespace {

using namespace kodra::testing;

bool HaveUnrtf() {
  return std::system("command -v unrtf >/dev/null 2>&1") == 0;
}

std::string Output(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  std::array<char, 4096> buffer;
  std::size_t n = 0;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
  pclose(pipe);
  return out;
}

// Lines without their ends, each run of blanks as one blank.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else if (c != ' ' || lines.back().empty() || lines.back().back() != ' ') {
      lines.back() += c;
    }
  }
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

// A visible character and the colour it is shown in ("" for the text
// colour). Characters beyond ASCII are all '?': unrtf writes them as HTML
// entities.
struct Shown {
  char Char;
  std::string Colour;
  bool operator==(const Shown&) const = default;
};

std::string HexColour(const RichColour& c) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", c.R, c.G, c.B);
  return buffer;
}

std::vector<Shown> ShownInReport(const ColouredReport& report) {
  std::vector<std::string> colour(report.Text.size());
  for (const ColourSpan& s : report.Spans) {
    for (std::size_t i = s.Start; i < s.Start + s.Length && i < colour.size(); ++i) {
      colour[i] = HexColour(s.Colour);
    }
  }
  std::vector<Shown> shown;
  for (std::size_t i = 0; i < report.Text.size(); ++i) {
    const auto c = static_cast<unsigned char>(report.Text[i]);
    if (c > ' ') shown.push_back({c < 0x80 ? static_cast<char>(c) : '?', colour[i]});
  }
  return shown;
}

// The characters of unrtf's HTML with the colour of the innermost
// <font color=...> around them; black is how it shows the text colour.
std::vector<Shown> ShownInHtml(const std::string& html) {
  std::vector<Shown> shown;
  std::vector<std::string> fonts = {""};
  const std::size_t body = html.find("<body>");
  for (std::size_t i = body == std::string::npos ? 0 : body; i < html.size(); ++i) {
    const char c = html[i];
    if (c == '<') {
      const std::size_t end = html.find('>', i);
      const std::string tag = html.substr(i, end - i + 1);
      if (tag.starts_with("<font")) {
        const std::size_t at = tag.find("color=\"");
        std::string colour = at == std::string::npos ? fonts.back() : tag.substr(at + 7, 7);
        fonts.push_back(colour == "#000000" ? "" : colour);
      } else if (tag == "</font>" && fonts.size() > 1) {
        fonts.pop_back();
      }
      i = end;
    } else if (c == '&') {
      const std::size_t end = html.find(';', i);
      const std::string entity = html.substr(i, end - i + 1);
      const char plain = entity == "&amp;"  ? '&'
                         : entity == "&lt;" ? '<'
                         : entity == "&gt;" ? '>'
                                            : '?';
      if (entity != "&nbsp;") shown.push_back({plain, fonts.back()});
      i = end;
    } else if (static_cast<unsigned char>(c) > ' ') {
      shown.push_back({c, fonts.back()});
    }
  }
  return shown;
}

TEST(RtfUnrtf, UnrtfReadsTheReportsTextAndColours) {
  if (!HaveUnrtf()) GTEST_SKIP() << "unrtf is not installed (scripts/setup.sh installs it)";
  TempDir dir("rtf-unrtf");
  for (const std::string& name : GoldenReports) {
    const ColouredReport report = LoadColouredReport(name);
    const std::string path = dir.File("report.rtf");
    WriteBytes(path, WriteRtf(ReportRichText(report)));

    // Text: unrtf writes a few lines of its own up to a rule of dashes.
    const std::string text = Output("unrtf --text '" + path + "' 2>/dev/null");
    const std::size_t rule = text.find("-----------------\n");
    ASSERT_NE(rule, std::string::npos) << name;
    EXPECT_EQ(Lines(text.substr(rule + 18)), Lines(report.Text)) << name;

    const std::string html = Output("unrtf --html '" + path + "' 2>/dev/null");
    EXPECT_NE(html.find("<font face=\"Courier New\"><span style=\"font-size:9pt\">"),
              std::string::npos)
        << name;
    const std::vector<Shown> expected = ShownInReport(report);
    const std::vector<Shown> shown = ShownInHtml(html);
    EXPECT_EQ(shown, expected) << name;

    std::set<std::string> colours, marked;
    for (const Shown& s : shown) colours.insert(s.Colour);
    for (const ColourSpan& s : report.Spans) marked.insert(HexColour(s.Colour));
    marked.insert("");
    EXPECT_EQ(colours, marked) << name;
  }
  // The center pivot test with all three colours.
  const ColouredReport full = LoadColouredReport("centerpivot/full");
  std::set<std::string> colours;
  for (const ColourSpan& s : full.Spans) colours.insert(HexColour(s.Colour));
  EXPECT_EQ(colours, (std::set<std::string>{"#ff0000", "#0000ff", "#00ff00"}));
}

}  // namespace
}  // namespace kodra
