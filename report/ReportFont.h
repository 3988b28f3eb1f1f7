#pragma once
// The face every report, summary and viewer text is set in.

#include <QFont>

namespace kodra {

inline constexpr const char* ReportFontFamily = "Courier New";
inline constexpr int ReportFontPoints = 9;

// "Courier New", 9 points. On Linux fontconfig maps the name to Liberation
// Mono, which has the same metrics; the family name stays "Courier New", as
// the RTF font table wants it.
QFont ReportFont();

}  // namespace kodra
