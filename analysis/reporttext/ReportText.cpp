#include "analysis/reporttext/ReportText.h"

namespace kodra {

std::string Rule(int width) {
  std::string rule(static_cast<std::size_t>(width > 0 ? width : 0), '=');
  rule.append(CRLF);
  return rule;
}

std::optional<Rgb> ColourOf(ColourCode code) {
  switch (code) {
    case ColourCode::Red: return Rgb{255, 0, 0};
    case ColourCode::Blue: return Rgb{0, 0, 255};
    case ColourCode::Green: return Rgb{0, 255, 0};
    case ColourCode::None: break;
  }
  return std::nullopt;
}

}  // namespace kodra
