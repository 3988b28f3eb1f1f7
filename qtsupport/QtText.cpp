#include "qtsupport/QtText.h"

#include "text/Win1252.h"

namespace kodra {

QString FromRecordText(std::string_view bytes) {
  return QString::fromStdString(Win1252ToUtf8(bytes));
}

std::string ToRecordText(const QString& text) {
  return Utf8ToWin1252(text.toStdString());
}

}  // namespace kodra
