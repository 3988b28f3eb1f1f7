#pragma once
// The report's text in the rich-text box: CR LF becomes one paragraph
// break, and each colour mark colours its bar or cell.

#include <string>
#include <vector>

#include "analysis/reporttext/ReportText.h"

class QTextDocument;

namespace kodra {

// Replaces the document's content with `report`'s text (Windows-1252 bytes)
// as plain text in the document's default font, then colours slots 1 to
// Marks.size() in one edit block.
void PutReportText(QTextDocument& document, const ReportText& report);

// Colours each mark red, blue or green; a mark without a colour changes
// nothing. Offsets count CR LF as two characters, as the builders wrote
// them into `text`; a mark reaching past the end is cut at the end.
void ColourGaugeMarks(QTextDocument& document, std::string_view text,
                      const std::vector<ColourMark>& marks);

// The box's plain text as report text: Windows-1252 bytes, each paragraph
// ended by CR LF as the builders end their lines.
std::string BoxReportText(const QTextDocument& document);

}  // namespace kodra
