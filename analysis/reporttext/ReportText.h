#pragma once
// What a report builder hands to the report window: the whole text and the
// colour marks of its bars or cells. The window puts the text into its
// rich-text box and colours slot 1 to count.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kodra {

inline constexpr std::string_view CRLF = "\r\n";
inline constexpr int ReportWidth = 80;

// 80 "=" and a line end; the center pivot data summary uses 70.
std::string Rule(int width = ReportWidth);

// Appends `line` and a line end.
inline void AppendLine(std::string& text, std::string_view line = {}) {
  text.append(line);
  text.append(CRLF);
}

enum ColourCode : int { ColourNone = 0, ColourRed = 1, ColourBlue = 2, ColourGreen = 3 };

struct Rgb {
  std::uint8_t R, G, B;
  bool operator==(const Rgb&) const = default;
};
// Red, blue and green for codes 1, 2 and 3; nothing for any other code.
std::optional<Rgb> ColourOf(int code);

struct ColourMark {
  int Code = ColourNone;
  int Start = 0;   // characters of the text written before the item, CR LF counting two
  int Length = 0;  // characters of the item
  bool operator==(const ColourMark&) const = default;
};

struct ReportText {
  std::string Text;               // Windows-1252 bytes, CR LF line ends
  std::vector<ColourMark> Marks;  // Marks[i - 1] is slot i
  bool Built = false;             // false: the check stopped the report

  void Add(std::string_view text) { Text.append(text); }
  void Line(std::string_view text = {}) { AppendLine(Text, text); }
  // Appends `item` and records a mark over it.
  void AddMarked(std::string_view item, int code) {
    Marks.push_back({code, static_cast<int>(Text.size()), static_cast<int>(item.size())});
    Text.append(item);
  }
  // Records a mark over what was written since offset `start`.
  void MarkFrom(std::size_t start, int code) {
    Marks.push_back({code, static_cast<int>(start), static_cast<int>(Text.size() - start)});
  }
};

// The date and time a solid set text prints as "today", in the system's
// short forms. The windows fill it from the clock; tests fix it.
struct ReportClock {
  std::string Date;
  std::string Time;
};

}  // namespace kodra
