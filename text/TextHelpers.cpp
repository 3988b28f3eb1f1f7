#include "text/TextHelpers.h"

namespace kodra {

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

Align AlignFromCode(std::string_view code) {
  switch (code.empty() ? '\0' : code.front()) {
    case 'L':
    case 'l': return Align::Right;
    case 'R':
    case 'r': return Align::Left;
    case 'C':
    case 'c': return Align::Centre;
    default: return Align::None;
  }
}

void AppendJustified(std::string& out, std::string_view text, std::int16_t width, Align align,
                     char fill) {
  if (width <= 0) return;
  const auto w = static_cast<std::size_t>(width);
  std::string_view t = TrimBlanks(text);
  if (t.size() > w) t = t.substr(0, w);
  const std::size_t d = w - t.size();
  std::size_t before = 0;  // fill characters in front of the text
  switch (align) {
    case Align::Right: before = d; break;
    case Align::Left: before = 0; break;
    case Align::Centre: before = (d + 1) / 2; break;
    case Align::None: out.append(t); return;
  }
  const std::size_t start = out.size();
  out.append(w, fill);
  t.copy(out.data() + start + before, t.size());
}

std::string Justify(std::string_view text, std::int16_t width, Align align, char fill) {
  std::string out;
  AppendJustified(out, text, width, align, fill);
  return out;
}

}  // namespace kodra
