#include "report/ReportFont.h"

namespace kodra {

QFont ReportFont() {
  QFont font(QString::fromLatin1(ReportFontFamily), ReportFontPoints);
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  return font;
}

}  // namespace kodra
