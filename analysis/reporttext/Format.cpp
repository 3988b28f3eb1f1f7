#include "analysis/reporttext/Format.h"

#include <cmath>

#include "app/DecimalText.h"

namespace kodra {
namespace {

struct Pattern {
  int integerPlaces = 0;
  int integerZeros = 0;   // digits always shown left of the point
  int decimalPlaces = 0;
  int decimalZeros = 0;   // decimals always shown (up to the last "0")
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
        if (seenZero) ++p.integerZeros;
      }
    }
  }
  return p;
}

std::string Group(const std::string& digits) {
  std::string out;
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

}  // namespace

std::string Format(double value, std::string_view pattern) {
  if (!std::isfinite(value)) return {};
  const Pattern p = Parse(pattern);
  const FixedDecimal d = RoundDecimal(value, p.decimalPlaces, RoundMode::HalfAwayFromZero, 15,
                                      p.percent ? 2 : 0);
  std::string integer = d.IntegerDigits;
  if (static_cast<int>(integer.size()) < p.integerZeros) {
    integer.insert(0, p.integerZeros - integer.size(), '0');
  }
  if (p.grouping) integer = Group(integer);
  std::string fraction = d.FractionDigits;
  while (static_cast<int>(fraction.size()) > p.decimalZeros && fraction.back() == '0') {
    fraction.pop_back();
  }
  std::string out = (d.Negative && !d.IsZero()) ? "-" : "";
  out += integer;
  if (p.point) out += "." + fraction;
  if (p.percent) out += '%';
  return out;
}

}  // namespace kodra
