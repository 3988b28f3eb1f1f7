#include "text/TextHelpers.h"

#include <cstring>

namespace kodra {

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

namespace {

// Where the text goes in its column of `width` (at least its length), or
// nothing for Align::None (no fill).
std::size_t FillBefore(std::size_t d, Align align) {
  switch (align) {
    case Align::Right: return d;
    case Align::Centre: return (d + 1) / 2;
    case Align::Left:
    case Align::None: break;
  }
  return 0;
}

std::string_view Cut(std::string_view text, std::size_t width) {
  const std::string_view t = TrimBlanks(text);
  return t.size() > width ? t.substr(0, width) : t;
}

}  // namespace

void PutJustified(char* column, std::string_view text, std::size_t width, Align align) {
  const std::string_view t = Cut(text, width);
  if (!t.empty()) std::memcpy(column + FillBefore(width - t.size(), align), t.data(), t.size());
}

void AppendJustified(std::string& out, std::string_view text, std::int16_t width, Align align,
                     char fill) {
  if (width <= 0) return;
  const auto w = static_cast<std::size_t>(width);
  const std::string_view t = Cut(text, w);
  if (align == Align::None) {
    out.append(t);
    return;
  }
  const std::size_t start = out.size();
  out.append(w, fill);
  t.copy(out.data() + start + FillBefore(w - t.size(), align), t.size());
}

void JustifyFrom(std::string& text, std::size_t start, std::int16_t width, Align align, char fill) {
  if (width <= 0) {
    text.resize(start);
    return;
  }
  const auto w = static_cast<std::size_t>(width);
  const std::string_view written = std::string_view(text).substr(start);
  const std::string_view t = Cut(written, w);
  const std::size_t length = t.size();
  if (length > 0 && t.data() != written.data()) {
    text.erase(start, static_cast<std::size_t>(t.data() - written.data()));
  }
  text.resize(start + length);
  if (align == Align::None) return;
  const std::size_t before = FillBefore(w - length, align);
  if (before > 0) text.insert(start, before, fill);
  text.append(w - length - before, fill);
}

std::string Justify(std::string_view text, std::int16_t width, Align align, char fill) {
  std::string out;
  AppendJustified(out, text, width, align, fill);
  return out;
}

}  // namespace kodra
