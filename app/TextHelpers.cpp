#include "app/TextHelpers.h"

#include "records/FieldText.h"

namespace kodra {

void AppendJustified(std::string& out, std::string_view text, std::int16_t width,
                     std::string_view align, std::string_view fill) {
  if (width <= 0) return;
  const auto w = static_cast<std::size_t>(width);
  std::string_view t = TrimBlanks(text);
  if (t.size() > w) t = t.substr(0, w);
  const std::size_t d = w - t.size();
  const char f = fill.empty() ? ' ' : fill.front();
  const char code = align.empty() ? '\0' : align.front();
  std::size_t before = 0;  // fill characters in front of the text
  switch (code) {
    case 'L':
    case 'l': before = d; break;
    case 'R':
    case 'r': before = 0; break;
    case 'C':
    case 'c': before = (d + 1) / 2; break;
    default: out.append(t); return;
  }
  const std::size_t start = out.size();
  out.append(w, f);
  t.copy(out.data() + start + before, t.size());
}

std::string Justify(std::string_view text, std::int16_t width, std::string_view align,
                    std::string_view fill) {
  std::string out;
  AppendJustified(out, text, width, align, fill);
  return out;
}

}  // namespace kodra
