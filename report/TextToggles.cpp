#include "report/TextToggles.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace kodra {

namespace {

enum class Coverage { None, Partly, Entirely };

bool Has(const QTextCharFormat& format, TextStyle style) {
  return style == TextStyle::Bold ? format.fontWeight() >= QFont::Bold : format.fontItalic();
}

void Set(QTextCharFormat& format, TextStyle style, bool on) {
  if (style == TextStyle::Bold) {
    format.setFontWeight(on ? QFont::Bold : QFont::Normal);
  } else {
    format.setFontItalic(on);
  }
}

// How much of the document's text (paragraph breaks aside) is in `style`.
Coverage CoverageOf(const QTextDocument& document, TextStyle style) {
  bool some = false;
  bool all = true;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const bool has = Has(it.fragment().charFormat(), style);
      some = some || has;
      all = all && has;
    }
  }
  if (!some) return Coverage::None;
  return all ? Coverage::Entirely : Coverage::Partly;
}

}  // namespace

bool ToggleWholeText(QTextEdit& box, TextStyle style) {
  QTextDocument& document = *box.document();
  if (document.isEmpty()) {
    QTextCharFormat typing = box.currentCharFormat();
    Set(typing, style, !Has(typing, style));
    box.setCurrentCharFormat(typing);
    return Has(typing, style);
  }
  const Coverage before = CoverageOf(document, style);
  if (before != Coverage::Partly) {
    QTextCursor cursor(&document);
    cursor.select(QTextCursor::Document);
    QTextCharFormat change;
    Set(change, style, before == Coverage::None);
    cursor.mergeCharFormat(change);
  }
  QTextCursor start(&document);
  box.setTextCursor(start);
  return CoverageOf(document, style) == Coverage::Entirely;
}

}  // namespace kodra
