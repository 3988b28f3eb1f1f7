#include "app/TextHelpers.h"

#include "records/FieldText.h"

namespace kodra {

std::string Justify(std::string_view text, std::int16_t width, std::string_view align,
                    std::string_view fill) {
  if (width <= 0) return {};
  const auto w = static_cast<std::size_t>(width);
  std::string_view t = TrimBlanks(text);
  if (t.size() > w) t = t.substr(0, w);
  const std::size_t d = w - t.size();
  const char f = fill.empty() ? ' ' : fill.front();
  const char code = align.empty() ? '\0' : align.front();
  std::string out;
  out.reserve(w);
  switch (code) {
    case 'L':
    case 'l':
      out.append(d, f).append(t);
      break;
    case 'R':
    case 'r':
      out.append(t).append(d, f);
      break;
    case 'C':
    case 'c':
      out.append((d + 1) / 2, f).append(t).append(d / 2, f);
      break;
    default:
      out.append(t);
      break;
  }
  return out;
}

}  // namespace kodra
