#include "text/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "text/DecimalText.h"
#include "text/TextHelpers.h"

namespace kodra {

Converted<double> ToNumber(std::string_view text) {
  Converted<double> out;
  std::string_view t = TrimBlanks(text);
  bool negative = false;
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
    negative = t.front() == '-';
    t.remove_prefix(1);
  }
  int digits = 0, points = 0;
  for (char c : t) {
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == '.') {
      ++points;
    } else {
      digits = -1;
      break;
    }
  }
  if (digits <= 0 || points > 1) {
    out.Error = NumberError::TypeMismatch;
    return out;
  }
  double value = 0;
  const auto r = std::from_chars(t.data(), t.data() + t.size(), value, std::chars_format::fixed);
  if (r.ec == std::errc::result_out_of_range) {
    // Too large is an overflow; too small to hold is simply zero.
    const std::string_view whole = t.substr(0, t.find('.'));
    const auto firstDigit = whole.find_first_not_of('0');
    if (firstDigit != std::string_view::npos) {
      out.Error = NumberError::Overflow;
      return out;
    }
    out.Value = negative ? -0.0 : 0.0;
    return out;
  }
  if (r.ec != std::errc() || r.ptr != t.data() + t.size()) {
    out.Error = NumberError::TypeMismatch;
    return out;
  }
  out.Value = negative ? -value : value;
  return out;
}

double RoundHalfEven(double value, int decimals) {
  return RoundToDecimals(value, decimals, RoundMode::HalfEven);
}

double RoundHalfAwayFromZero(double value, int decimals) {
  return RoundToDecimals(value, decimals, RoundMode::HalfAwayFromZero);
}

std::string ShortestFloatText(float value) {
  if (!std::isfinite(value)) return "0";
  const double v = value;
  // Whole numbers below 10^7 (most distances) are their own 7-digit form.
  if (v == std::trunc(v) && std::fabs(v) < 1e7) {
    char buffer[16];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long>(v == 0 ? 0 : v));
    return std::string(buffer, r.ptr);
  }
  // Enough decimals for any 7-digit value; trailing zeros go below.
  int decimals = 0;
  if (v != 0) {
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(v))));
    decimals = std::max(0, 6 - magnitude);
  }
  const FixedDecimal d = RoundDecimal(v, decimals, RoundMode::HalfEven, 7);
  std::string_view fraction = d.FractionDigits();
  while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
  const std::string_view integer = d.IntegerDigits();
  std::string text;
  text.reserve(integer.size() + fraction.size() + 3);
  if (d.Negative && !d.IsZero()) text += '-';
  if (integer.empty()) {
    text += '0';
  } else {
    text += integer;
  }
  if (!fraction.empty()) {
    text += '.';
    text += fraction;
  }
  return text;
}

}  // namespace kodra
