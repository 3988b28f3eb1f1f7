#pragma once
// Column layout of the fixed-pitch report and summary texts.

#include <cstdint>
#include <string>
#include <string_view>

namespace kodra {

// Lays `text` (blanks trimmed, cut to `width`) into a column of `width`
// characters. `align` names the side that receives the fill: "L" puts the
// fill on the left (text against the right edge, as numbers are laid out),
// "R" on the right, "C" on both sides with the odd one on the left; any
// other code adds no fill. Only the first character of `fill` is used.
std::string Justify(std::string_view text, std::int16_t width, std::string_view align,
                    std::string_view fill);

// Justify, appended to `out` without a temporary.
void AppendJustified(std::string& out, std::string_view text, std::int16_t width,
                     std::string_view align, std::string_view fill);

}  // namespace kodra
