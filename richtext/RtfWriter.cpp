#include "richtext/RtfWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "richtext/RtfNumbers.h"
#include "text/Win1252.h"

namespace kodra {
namespace {

void AppendNumber(std::string& out, int value) {
  char buffer[16];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  out.append(buffer, end);
}

void AppendControl(std::string& out, std::string_view word, int value) {
  out += '\\';
  out.append(word);
  AppendNumber(out, value);
}

void AppendHexByte(std::string& out, int byte) {
  static constexpr char Hex[] = "0123456789abcdef";
  out += "\\'";
  out += Hex[(byte >> 4) & 0xF];
  out += Hex[byte & 0xF];
}

// RTF takes a signed 16-bit number for \u; characters past U+FFFF go as
// their two UTF-16 halves.
void AppendUnicode(std::string& out, char32_t c) {
  auto unit = [&out](char32_t u) {
    AppendControl(out, "u", u > 0x7FFF ? static_cast<int>(u) - 0x10000 : static_cast<int>(u));
    out += '?';
  };
  if (c > 0xFFFF) {
    c -= 0x10000;
    unit(0xD800 + (c >> 10));
    unit(0xDC00 + (c & 0x3FF));
  } else {
    unit(c);
  }
}

// Writes UTF-8 text in RTF's 7-bit form. In a font table entry ";" ends the
// name, so there it goes as \'3b.
void AppendText(std::string& out, std::string_view text, bool fontName = false) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (byte >= 0x20 && byte < 0x7F && byte != '\\' && byte != '{' && byte != '}' &&
        !(fontName && byte == ';')) {
      out += static_cast<char>(byte);
      ++pos;
      continue;
    }
    char32_t c = 0;
    if (!NextUtf8(text, pos, c)) c = U'?';
    if (c == U'\\' || c == U'{' || c == U'}') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == U'\t') {
      out += "\\tab ";
    } else if (c == U'\r' || c == U'\n' || c == U'\u2028') {
      if (c == U'\r' && pos < text.size() && text[pos] == '\n') ++pos;  // CR LF is one break
      out += "\\line ";
    } else if (const int b = Win1252Byte(c); b >= 0) {
      AppendHexByte(out, b);  // controls, ";" in a font name, and bytes 0x7F to 0xFF
    } else {
      AppendUnicode(out, c);
    }
  }
}

// The font and colour tables: each distinct entry once, in order of first use.
template <typename T>
int IndexOf(std::vector<T>& table, const T& entry) {
  const auto it = std::find(table.begin(), table.end(), entry);
  if (it != table.end()) return static_cast<int>(it - table.begin());
  table.push_back(entry);
  return static_cast<int>(table.size() - 1);
}

// What one run asks of the RTF state.
struct RunState {
  int Font = 0;
  int HalfPoints = RtfDefaultHalfPoints;
  bool Bold = false, Italic = false, Underline = false;
  int Colour = 0;  // 0: automatic
};

}  // namespace

std::string WriteRtf(const RichText& text) {
  std::vector<std::string> fonts;
  std::vector<RichColour> colours;
  std::vector<RunState> states;  // one per run with text, in document order
  std::size_t textBytes = 0;
  for (const RichParagraph& paragraph : text.Paragraphs) {
    for (const RichRun& run : paragraph.Runs) {
      if (run.Text.empty()) continue;
      const RichFormat& f = run.Format;
      RunState state;
      state.Font = IndexOf(fonts, f.Font);
      state.HalfPoints = RtfHalfPoints(f.Points);
      state.Bold = f.Bold;
      state.Italic = f.Italic;
      state.Underline = f.Underline;
      state.Colour = f.Colour ? IndexOf(colours, *f.Colour) + 1 : 0;
      states.push_back(state);
      textBytes += run.Text.size();
    }
  }
  if (fonts.empty()) fonts.emplace_back();

  std::string out;
  out.reserve(textBytes + textBytes / 8 + states.size() * 8 + text.Paragraphs.size() * 6 + 256);
  out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n{\\fonttbl";
  for (std::size_t i = 0; i < fonts.size(); ++i) {
    out += "{";
    AppendControl(out, "f", static_cast<int>(i));
    out += "\\fnil\\fcharset0 ";
    AppendText(out, fonts[i], true);
    out += ";}";
  }
  out += "}\r\n{\\colortbl;";
  for (const RichColour& c : colours) {
    AppendControl(out, "red", c.R);
    AppendControl(out, "green", c.G);
    AppendControl(out, "blue", c.B);
    out += ';';
  }
  out += "}\r\n";

  // Writes what changes from `current` to `want`, with the delimiter.
  RunState current;
  current.Font = -1;  // always named, for readers that do not take \deff
  auto change = [&out, &current](const RunState& want) {
    const std::size_t before = out.size();
    if (want.Font != current.Font) AppendControl(out, "f", want.Font);
    if (want.HalfPoints != current.HalfPoints) AppendControl(out, "fs", want.HalfPoints);
    if (want.Bold != current.Bold) out += want.Bold ? "\\b" : "\\b0";
    if (want.Italic != current.Italic) out += want.Italic ? "\\i" : "\\i0";
    if (want.Underline != current.Underline) out += want.Underline ? "\\ul" : "\\ulnone";
    if (want.Colour != current.Colour) AppendControl(out, "cf", want.Colour);
    if (out.size() != before) out += ' ';
    current = want;
  };
  // The first run's format from the start, so that empty paragraphs before
  // it have their height.
  if (!states.empty()) change(states.front());
  std::size_t next = 0;
  for (std::size_t p = 0; p < text.Paragraphs.size(); ++p) {
    if (p > 0) out += "\\par\r\n";
    for (const RichRun& run : text.Paragraphs[p].Runs) {
      if (run.Text.empty()) continue;
      change(states[next++]);
      AppendText(out, run.Text);
    }
  }
  const bool lastEmpty =
      !text.Paragraphs.empty() &&
      std::none_of(text.Paragraphs.back().Runs.begin(), text.Paragraphs.back().Runs.end(),
                   [](const RichRun& r) { return !r.Text.empty(); });
  if (lastEmpty) out += "\\par";
  out += "}\r\n";
  return out;
}

}  // namespace kodra
