#pragma once
// Blanks around record text, and the column layout of the fixed-pitch
// report and summary texts.

#include <cstdint>
#include <string>
#include <string_view>

namespace kodra {

// `text` without blanks (character 32) at either end; tabs and line breaks
// are kept.
std::string_view TrimBlanks(std::string_view text);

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

}  // namespace kodra
