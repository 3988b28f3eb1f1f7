#pragma once
// A report as rich text: its lines in "Courier New" 9 points, each colour
// mark in its colour. What the report window's Save As writes, and what
// kodra-cli's RTF output is made of.

#include <vector>

#include "analysis/reporttext/ReportText.h"
#include "richtext/PlainRichText.h"
#include "richtext/RichText.h"

namespace kodra {

// The report's face, as a rich-text format.
RichFormat ReportRichFormat();

// A span for each mark with a colour; marks without one (code 0) or
// without characters are left out.
std::vector<ColourSpan> ReportColourSpans(const std::vector<ColourMark>& marks);

RichText ReportRichText(const ReportText& report);

}  // namespace kodra
