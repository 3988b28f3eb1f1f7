#include "analysis/reporttext/Format.h"

#include <algorithm>
#include <string>

namespace kodra {
namespace {

using format_detail::DecimalsOf;
using format_detail::ShiftOf;

// The text of rounded digits: sign, integer digits (grouped, padded with
// the pattern's zeros), point, the decimals down to the pattern's zeros,
// percent sign.
std::size_t WriteDigits(char* out, const RoundedDigits& rounded, const NumberPattern& p) {
  const std::string_view integer = rounded.Integer;
  std::string_view fraction = rounded.Fraction;
  while (static_cast<int>(fraction.size()) > p.DecimalZeros && fraction.back() == '0') {
    fraction.remove_suffix(1);
  }
  const std::size_t zeros = integer.size() < static_cast<std::size_t>(p.IntegerZeros)
                                ? p.IntegerZeros - integer.size()
                                : 0;
  const std::size_t digits = zeros + integer.size();

  std::size_t n = 0;
  if (rounded.Negative && !rounded.Zero) out[n++] = '-';
  for (std::size_t i = 0; i < digits; ++i) {
    if (p.Grouping && i > 0 && (digits - i) % 3 == 0) out[n++] = ',';
    out[n++] = i < zeros ? '0' : integer[i - zeros];
  }
  if (p.Point) {
    out[n++] = '.';
    n += fraction.copy(out + n, fraction.size());
  }
  if (p.Percent) out[n++] = '%';
  return n;
}

}  // namespace

namespace format_detail {

char* WriteNearHalfBefore(char* end, double value, const NumberPattern& p, double* shown) {
  char room[DigitRoom];
  const RoundedDigits rounded =
      RoundToDigits(value, DecimalsOf(p), RoundMode::HalfAwayFromZero, room, 15, ShiftOf(p));
  if (shown) *shown = rounded.Value();
  char text[FormattedRoom];
  const std::size_t n = WriteDigits(text, rounded, p);
  return std::copy_backward(text, text + n, end);
}

}  // namespace format_detail

void AppendFormatted(std::string& text, double value, const NumberPattern& pattern) {
  char out[FormattedRoom];
  char* const end = out + FormattedRoom;
  const char* const begin = WriteFormattedBefore(end, value, pattern);
  text.append(begin, static_cast<std::size_t>(end - begin));
}

std::string Format(double value, std::string_view pattern) {
  char out[FormattedRoom];
  char* const end = out + FormattedRoom;
  return std::string(WriteFormattedBefore(end, value, NumberPattern(pattern)), end);
}

std::string FormatExact(double value, std::string_view pattern) {
  if (!std::isfinite(value)) return {};
  const NumberPattern p(pattern);
  const FixedDecimal d =
      RoundDecimalExact(value, DecimalsOf(p), RoundMode::HalfAwayFromZero, 15, ShiftOf(p));
  char out[FormattedRoom];
  return std::string(out, WriteDigits(out, DigitsOf(d), p));
}

}  // namespace kodra
