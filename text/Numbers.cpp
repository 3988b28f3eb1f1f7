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
  // Up to 15 digits (as typed numbers are) the digits form a whole number
  // below 2^53 and the decimals an exact power of ten: the quotient of two
  // exact doubles is the double nearest to the decimal, which is what the
  // library's conversion gives too.
  if (digits <= 15) {
    std::uint64_t whole = 0;
    std::size_t decimals = 0;
    bool afterPoint = false;
    for (char c : t) {
      if (c == '.') {
        afterPoint = true;
      } else {
        whole = whole * 10 + static_cast<unsigned>(c - '0');
        decimals += afterPoint;
      }
    }
    const double value =
        static_cast<double>(static_cast<std::int64_t>(whole)) / ExactPowersOfTen[decimals];
    out.Value = negative ? -value : value;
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

namespace {

// The decimals that keep 7 significant digits of `v` (trailing zeros go
// afterwards).
int SevenDigitDecimals(double v) {
  if (v == 0) return 0;
  const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(v))));
  return std::max(0, 6 - magnitude);
}

// The text of rounded digits: sign, integer part (a 0 when empty), and the
// decimals without trailing zeros.
std::size_t WriteShortDigits(char* out, const RoundedDigits& d) {
  std::string_view fraction = d.Fraction;
  while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
  std::size_t n = 0;
  if (d.Negative && !d.Zero) out[n++] = '-';
  if (d.Integer.empty()) {
    out[n++] = '0';
  } else {
    n += d.Integer.copy(out + n, d.Integer.size());
  }
  if (!fraction.empty()) {
    out[n++] = '.';
    n += fraction.copy(out + n, fraction.size());
  }
  return n;
}

}  // namespace

namespace numbers_detail {

char* WriteShortestFractionBefore(char* end, float value) {
  char text[ShortestFloatRoom];
  std::size_t n = 1;
  text[0] = '0';
  if (std::isfinite(value)) {
    const double v = value;
    char room[DigitRoom];
    n = WriteShortDigits(text,
                         RoundToDigits(v, SevenDigitDecimals(v), RoundMode::HalfEven, room, 7));
  }
  return std::copy_backward(text, text + n, end);
}

}  // namespace numbers_detail

std::string ShortestFloatText(float value) {
  char text[ShortestFloatRoom];
  char* const end = text + ShortestFloatRoom;
  return std::string(WriteShortestFloatTextBefore(end, value), end);
}

std::string ShortestFloatTextExact(float value) {
  if (!std::isfinite(value)) return "0";
  const double v = value;
  const FixedDecimal d = RoundDecimalExact(v, SevenDigitDecimals(v), RoundMode::HalfEven, 7);
  char text[ShortestFloatRoom];
  return std::string(text, WriteShortDigits(text, DigitsOf(d)));
}

}  // namespace kodra
