#include "cli/JsonFields.h"

#include <charconv>
#include <cmath>

#include "text/Win1252.h"

namespace kodra::cli {

nlohmann::ordered_json JsonText(std::string_view windows1252) {
  return Win1252ToUtf8(windows1252);
}

nlohmann::ordered_json JsonMessages(const std::vector<LoggedMessage>& messages) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const LoggedMessage& m : messages) {
    list.push_back({{"title", JsonText(m.Title)},
                    {"text", JsonText(m.Text)},
                    {"icon", IconName(m.Icon)},
                    {"buttons", ButtonsName(m.Buttons)}});
  }
  return list;
}

nlohmann::ordered_json JsonMarks(const std::vector<ColourMark>& marks) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const ColourMark& m : marks) {
    list.push_back({{"code", static_cast<int>(m.Code)}, {"start", m.Start}, {"length", m.Length}});
  }
  return list;
}

nlohmann::ordered_json JsonFigure(float value) {
  if (!std::isfinite(value)) return nullptr;
  char text[32];
  const auto r = std::to_chars(text, text + sizeof text, value);
  double shortest = 0;
  std::from_chars(text, r.ptr, shortest);
  return shortest;
}

std::string DumpJson(const nlohmann::ordered_json& value) {
  return value.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace kodra::cli
