#include "analysis/reporttext/ReportText.h"

namespace kodra {

std::string Rule(int width) {
  std::string rule(static_cast<std::size_t>(width > 0 ? width : 0), '=');
  rule.append(CRLF);
  return rule;
}

std::optional<Rgb> ColourOf(int code) {
  switch (code) {
    case ColourRed: return Rgb{255, 0, 0};
    case ColourBlue: return Rgb{0, 0, 255};
    case ColourGreen: return Rgb{0, 255, 0};
    default: return std::nullopt;
  }
}

}  // namespace kodra
