#pragma once
// Where record text (Windows-1252 bytes) meets Qt.

#include <QString>
#include <string>
#include <string_view>

namespace kodra {

QString FromRecordText(std::string_view bytes);
std::string ToRecordText(const QString& text);

}  // namespace kodra
