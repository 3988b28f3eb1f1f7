#pragma once
// Blanks around record text, and the column layout of the fixed-pitch
// report and summary texts.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace kodra {

// `text` without blanks (character 32) at either end; tabs and line breaks
// are kept. Inline: every field read and every column trims.
inline std::string_view TrimBlanks(std::string_view text) {
  // Record fields of up to 500 characters are blank-padded (a field never
  // typed in is all blanks): both ends are looked at eight characters at a
  // time first.
  constexpr std::uint64_t EightBlanks = 0x2020202020202020;
  auto eightBlanks = [](const char* at) {
    std::uint64_t eight;
    std::memcpy(&eight, at, sizeof eight);
    return eight == EightBlanks;
  };
  const char* first = text.data();
  const char* last = first + text.size();
  while (last - first >= 8 && eightBlanks(first)) first += 8;
  while (first != last && *first == ' ') ++first;
  while (last - first >= 8 && eightBlanks(last - 8)) last -= 8;
  while (last != first && last[-1] == ' ') --last;
  return std::string_view(first, static_cast<std::size_t>(last - first));
}

// The edge of its column a text is laid against; the fill goes on the
// other side (or both). The program's one-letter codes name the side that
// gets the fill, hence the crossing: code "L" is Align::Right.
enum class Align : std::uint8_t {
  Right,   // "L": fill on the left, the text against the right edge (numbers)
  Left,    // "R": fill on the right
  Centre,  // "C": fill on both sides, the odd one on the left
  None,    // any other code: the text alone, without fill
};

// "L", "R" and "C" in either case; None for anything else.
Align AlignFromCode(std::string_view code);

// Lays `text` (blanks trimmed, cut to `width`) into a column of `width`
// characters filled with `fill`. A width of 0 or less gives empty text.
std::string Justify(std::string_view text, std::int16_t width, Align align, char fill = ' ');

// Justify, appended to `out` without a temporary.
void AppendJustified(std::string& out, std::string_view text, std::int16_t width, Align align,
                     char fill = ' ');

// Justify of what `text` holds from `start` on, in place: a column made of
// several pieces appended one after the other, laid out as a whole.
void JustifyFrom(std::string& text, std::size_t start, std::int16_t width, Align align,
                 char fill = ' ');

// Justify (with fill on one side or both, not Align::None) into a column
// that already holds `width` blanks at `column`: only the text is written.
void PutJustified(char* column, std::string_view text, std::size_t width, Align align);

// PutJustified centred, of a text without blanks at its ends (a number's
// text): nothing to trim. Inline: the reports centre a number in nearly
// every cell of their tables.
inline void PutCentredWord(char* column, std::string_view word, std::size_t width) {
  if (word.size() <= width) {
    if (!word.empty())
      std::memcpy(column + (width - word.size() + 1) / 2, word.data(), word.size());
  } else {
    std::memcpy(column, word.data(), width);
  }
}

}  // namespace kodra
