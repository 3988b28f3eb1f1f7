#pragma once
// Small builders for styled text in the rich-text tests.

#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>

#include "richtext/RichText.h"

namespace kodra::testing {

inline const RichColour Red{255, 0, 0};
inline const RichColour Blue{0, 0, 255};
inline const RichColour Green{0, 255, 0};

inline RichFormat Format(std::string font, double points, std::optional<RichColour> colour = {},
                         bool bold = false, bool italic = false, bool underline = false) {
  RichFormat f;
  f.Font = std::move(font);
  f.Points = points;
  f.Colour = colour;
  f.Bold = bold;
  f.Italic = italic;
  f.Underline = underline;
  return f;
}

// The reports' font, with a colour or bold and italic if asked.
inline RichFormat Courier9(std::optional<RichColour> colour = {}, bool bold = false,
                           bool italic = false, bool underline = false) {
  return Format("Courier New", 9, colour, bold, italic, underline);
}

inline RichRun TextRun(std::string text, RichFormat format = Courier9()) {
  return RichRun{std::move(text), std::move(format)};
}

inline RichParagraph Para(std::initializer_list<RichRun> runs) {
  return RichParagraph{runs};
}

inline RichText Doc(std::initializer_list<RichParagraph> paragraphs) {
  return RichText{paragraphs};
}

// The paragraphs' text with CR LF between them.
inline std::string PlainText(const RichText& text) {
  std::string out;
  for (std::size_t i = 0; i < text.Paragraphs.size(); ++i) {
    if (i > 0) out += "\r\n";
    for (const RichRun& r : text.Paragraphs[i].Runs) out += r.Text;
  }
  return out;
}

// A text without its last line end, if it has one.
inline std::string WithoutLastLineEnd(std::string text) {
  if (text.ends_with("\r\n")) text.resize(text.size() - 2);
  return text;
}

}  // namespace kodra::testing

namespace kodra {

// Readable failures: each run as its text and format.
inline void PrintTo(const RichRun& run, std::ostream* os) {
  const RichFormat& f = run.Format;
  *os << "[\"" << run.Text << "\" " << f.Font << " " << f.Points << (f.Bold ? " b" : "")
      << (f.Italic ? " i" : "") << (f.Underline ? " u" : "");
  if (f.Colour) {
    *os << " #" << int(f.Colour->R) << "," << int(f.Colour->G) << "," << int(f.Colour->B);
  }
  *os << "]";
}
inline void PrintTo(const RichParagraph& paragraph, std::ostream* os) {
  *os << "{";
  for (const RichRun& r : paragraph.Runs) PrintTo(r, os);
  *os << "}";
}
inline void PrintTo(const RichText& text, std::ostream* os) {
  for (const RichParagraph& p : text.Paragraphs) {
    PrintTo(p, os);
    *os << "\n";
  }
}

}  // namespace kodra
