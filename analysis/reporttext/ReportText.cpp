#include "analysis/reporttext/ReportText.h"

#include <cstring>

#include "text/TextHelpers.h"

namespace kodra {

std::string_view Rule(int width) {
  static constexpr char Rules[] =
      "================================================================================\r\n";
  constexpr int Longest = static_cast<int>(sizeof Rules) - 3;
  const int w = width < 0 ? 0 : width > Longest ? Longest : width;
  return std::string_view(Rules + (Longest - w), static_cast<std::size_t>(w) + 2);
}

void AppendTwoColumns(std::string& text, std::int16_t leftWidth,
                      std::initializer_list<std::string_view> left,
                      std::initializer_list<std::string_view> right) {
  const std::size_t start = text.size();
  for (std::string_view piece : left) text.append(piece);
  const std::size_t length = text.size() - start;
  const auto width = static_cast<std::size_t>(leftWidth > 0 ? leftWidth : 0);
  if (leftWidth > 0 && length <= width &&
      (length == 0 || (text[start] != ' ' && text.back() != ' '))) {
    // Mostly a text without blanks at its ends that fits: blanks after it.
    text.append(width - length, ' ');
  } else if (leftWidth > 0 && length <= 512) {
    // Otherwise laid out as Justify does (trimmed, cut, blanks after) from
    // a copy on the stack: fields are short.
    char room[512];
    std::memcpy(room, text.data() + start, length);
    const std::string_view trimmed = TrimBlanks(std::string_view(room, length));
    const std::size_t shown = trimmed.size() < width ? trimmed.size() : width;
    text.resize(start);
    text.append(trimmed.data(), shown);
    text.append(width - shown, ' ');
  } else {
    JustifyFrom(text, start, leftWidth, Align::Left);
  }
  for (std::string_view piece : right) text.append(piece);
  text.append(CRLF);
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
