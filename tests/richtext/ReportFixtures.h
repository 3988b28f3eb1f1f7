#pragma once
// The golden reports of the analysis tests with their colour marks, as the
// rich-text tests use them.

#include <sstream>
#include <string>
#include <vector>

#include "richtext/PlainRichText.h"
#include "tests/richtext/RichTextSamples.h"
#include "tests/support/TestSupport.h"

namespace kodra::testing {

inline const std::vector<std::string> GoldenReports = {
    "centerpivot/full",    "centerpivot/notimer",           "centerpivot/zeros",
    "solidset/square-5x4", "solidset/grid-past-points-3x3", "solidset/triangle-4x3"};

struct ColouredReport {
  std::string Text;  // Windows-1252, CR LF line ends
  std::vector<ColourSpan> Spans;
};

// "<name>.report.txt" with the marks of "<name>.marks.txt" (one "code start
// length" a line): code 1 red, 2 blue, 3 green, any other no colour.
inline ColouredReport LoadColouredReport(const std::string& name) {
  ColouredReport report{ReadBytes(FixturePath(name + ".report.txt")), {}};
  std::istringstream marks(ReadBytes(FixturePath(name + ".marks.txt")));
  int code = 0;
  std::size_t start = 0, length = 0;
  while (marks >> code >> start >> length) {
    if (code == 1) report.Spans.push_back({start, length, Red});
    if (code == 2) report.Spans.push_back({start, length, Blue});
    if (code == 3) report.Spans.push_back({start, length, Green});
  }
  return report;
}

inline RichText ReportRichText(const ColouredReport& report) {
  return PlainTextRichText(report.Text, Courier9(), report.Spans);
}

}  // namespace kodra::testing
