#include "analysis/reporttext/Format.h"

#include <cmath>
#include <string>

#include "text/DecimalText.h"

namespace kodra {
namespace {

struct Pattern {
  int integerPlaces = 0;
  int integerZeros = 0;  // digits always shown left of the point
  int decimalPlaces = 0;
  int decimalZeros = 0;  // decimals always shown (up to the last "0")
  bool grouping = false;
  bool point = false;
  bool percent = false;
};

Pattern Parse(std::string_view text) {
  Pattern p;
  bool seenZero = false;
  for (char c : text) {
    if (c == '.') {
      p.point = true;
    } else if (c == '%') {
      p.percent = true;
    } else if (c == ',' && !p.point) {
      p.grouping = true;
    } else if (c == '0' || c == '#') {
      if (p.point) {
        ++p.decimalPlaces;
        if (c == '0') p.decimalZeros = p.decimalPlaces;
      } else {
        ++p.integerPlaces;
        if (c == '0') seenZero = true;
        if (seenZero && p.integerZeros < 100) ++p.integerZeros;
      }
    }
  }
  return p;
}

// Reports use a handful of patterns over and over: keep the last one read.
const Pattern& Parsed(std::string_view text) {
  thread_local std::string lastText;
  thread_local Pattern last = Parse(lastText);
  if (text != lastText) {
    lastText.assign(text);
    last = Parse(text);
  }
  return last;
}

}  // namespace

std::string Format(double value, std::string_view pattern) {
  if (!std::isfinite(value)) return {};
  const Pattern p = Parsed(pattern);
  const FixedDecimal d =
      RoundDecimal(value, p.decimalPlaces, RoundMode::HalfAwayFromZero, 15, p.percent ? 2 : 0);
  const std::string_view integer = d.IntegerDigits();
  std::string_view fraction = d.FractionDigits();
  while (static_cast<int>(fraction.size()) > p.decimalZeros && fraction.back() == '0') {
    fraction.remove_suffix(1);
  }
  const std::size_t zeros = integer.size() < static_cast<std::size_t>(p.integerZeros)
                                ? p.integerZeros - integer.size()
                                : 0;
  const std::size_t digits = zeros + integer.size();

  // Built in a buffer: the largest double has 309 digits, 103 commas.
  char buffer[512];
  std::size_t n = 0;
  if (d.Negative && !d.IsZero()) buffer[n++] = '-';
  // The integer digits, grouped by three with commas when the pattern asks.
  for (std::size_t i = 0; i < digits; ++i) {
    if (p.grouping && i > 0 && (digits - i) % 3 == 0) buffer[n++] = ',';
    buffer[n++] = i < zeros ? '0' : integer[i - zeros];
  }
  if (p.point) {
    buffer[n++] = '.';
    n += fraction.copy(buffer + n, fraction.size());
  }
  if (p.percent) buffer[n++] = '%';
  return std::string(buffer, n);
}

}  // namespace kodra
