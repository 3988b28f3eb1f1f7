#include "cli/JsonFields.h"

#include <charconv>
#include <cmath>

#include "text/Win1252.h"

namespace kodra::cli {

nlohmann::ordered_json JsonText(std::string_view windows1252) {
  return Win1252ToUtf8(windows1252);
}

nlohmann::ordered_json JsonFigure(float value) {
  if (!std::isfinite(value)) return nullptr;
  char text[32];
  const auto r = std::to_chars(text, text + sizeof text, value);
  double shortest = 0;
  std::from_chars(text, r.ptr, shortest);
  return shortest;
}

}  // namespace kodra::cli
