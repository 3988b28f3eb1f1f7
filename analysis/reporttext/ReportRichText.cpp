#include "analysis/reporttext/ReportRichText.h"

#include <optional>

namespace kodra {

RichFormat ReportRichFormat() {
  RichFormat format;
  format.Font = "Courier New";
  format.Points = 9;
  return format;
}

std::vector<ColourSpan> ReportColourSpans(const std::vector<ColourMark>& marks) {
  std::vector<ColourSpan> spans;
  spans.reserve(marks.size());
  for (const ColourMark& mark : marks) {
    const std::optional<Rgb> rgb = ColourOf(mark.Code);
    if (!rgb || mark.Start < 0 || mark.Length <= 0) continue;
    spans.push_back({static_cast<std::size_t>(mark.Start),
                     static_cast<std::size_t>(mark.Length),
                     {rgb->R, rgb->G, rgb->B}});
  }
  return spans;
}

RichText ReportRichText(const ReportText& report) {
  return PlainTextRichText(report.Text, ReportRichFormat(), ReportColourSpans(report.Marks));
}

}  // namespace kodra
