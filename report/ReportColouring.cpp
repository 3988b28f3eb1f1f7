#include "report/ReportColouring.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "analysis/reporttext/DocumentPositions.h"
#include "qtsupport/QtText.h"

namespace kodra {

namespace {

void ColourInBlock(QTextCursor& cursor, std::string_view text,
                   const std::vector<ColourMark>& marks) {
  const DocumentPositions positions(text);
  const int last = cursor.document()->characterCount() - 1;
  for (const ColourMark& mark : marks) {
    const std::optional<Rgb> rgb = ColourOf(mark.Code);
    if (!rgb || mark.Length <= 0) continue;
    const TextSpan span = positions.Span(mark);
    const int start = std::clamp(span.Start, 0, last);
    const int end = std::clamp(span.Start + span.Length, 0, last);
    if (end <= start) continue;
    QTextCharFormat colour;
    colour.setForeground(QColor(rgb->R, rgb->G, rgb->B));
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(colour);
  }
  cursor.setPosition(0);
}

}  // namespace

void PutReportText(QTextDocument& document, const ReportText& report) {
  // setPlainText also drops the formats, the undo steps and whatever an
  // opened RTF file left (tables, pictures).
  document.setPlainText(FromRecordText(report.Text));
  ColourGaugeMarks(document, report.Text, report.Marks);
}

void ColourGaugeMarks(QTextDocument& document, std::string_view text,
                      const std::vector<ColourMark>& marks) {
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  ColourInBlock(cursor, text, marks);
  cursor.endEditBlock();
}

std::string BoxReportText(const QTextDocument& document) {
  QString text = document.toPlainText();
  text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  return ToRecordText(text);
}

}  // namespace kodra
