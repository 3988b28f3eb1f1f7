#pragma once
// Numbers held as record text: strict conversion, rounding, and the
// shortest text of a float.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "text/DigitPairs.h"

namespace kodra {

enum class NumberError { None, TypeMismatch, Overflow };

template <class T>
struct Converted {
  T Value{};
  NumberError Error = NumberError::None;
  bool Ok() const { return Error == NumberError::None; }
};

// Strict conversion of typed text: blanks (character 32) around, then an
// optional sign, then digits with at most one "." and at least one digit.
// Anything else (empty text, "." alone, an exponent, a comma, a tab) is a
// type mismatch; more digits than a double holds is an overflow.
Converted<double> ToNumber(std::string_view text);

// Whole numbers round halves to the even neighbour; out of range (or not a
// number at all) is an overflow.
template <class T>
Converted<T> ToWhole(double value);
inline Converted<std::int16_t> ToInt16(double value) {
  return ToWhole<std::int16_t>(value);
}
inline Converted<std::int32_t> ToInt32(double value) {
  return ToWhole<std::int32_t>(value);
}

// Rounds to `decimals` places, halves to the even neighbour, on the value's
// 15-significant-digit decimal form. Non-finite values come back unchanged.
double RoundHalfEven(double value, int decimals);
// The same with halves away from zero: the value a number pattern shows.
double RoundHalfAwayFromZero(double value, int decimals);

// The shortest text of a 32-bit float as the program writes distances:
// at most 7 significant digits, no trailing zeros, no trailing point, a
// leading 0 kept (0.5, 12.5, 120, 1320.5). Not-a-number and infinite
// values give "0".
std::string ShortestFloatText(float value);

// Room for any ShortestFloatText: a sign, "0." and 51 decimals of the
// smallest float.
inline constexpr std::size_t ShortestFloatRoom = 64;

namespace numbers_detail {
// Values that are not whole numbers below 10^7.
char* WriteShortestFractionBefore(char* end, float value);
}  // namespace numbers_detail

// ShortestFloatText written so that it ends just before `end` (with
// ShortestFloatRoom characters of room before it); returns where it
// begins. Inline for whole numbers below 10^7 (most distances), which are
// their own 7-digit form: the data graph writes one for every gauge.
inline char* WriteShortestFloatTextBefore(char* end, float value) {
  const double v = value;
  if (std::fabs(v) < 1e7) {
    const auto whole = static_cast<std::int32_t>(v);
    if (whole == v) {
      // -0 is written 0.
      const bool negative = whole < 0;
      char* begin = PutNumberBefore(end, static_cast<std::uint32_t>(negative ? -whole : whole));
      if (negative) *--begin = '-';
      return begin;
    }
  }
  return numbers_detail::WriteShortestFractionBefore(end, value);
}

// The same by the printed digits alone, without the shortcuts: slower, kept
// to check the fast text against.
std::string ShortestFloatTextExact(float value);

// std::nearbyint in the rounding mode the program runs in (to nearest,
// halves to even), without a call into the library: below 2^52, adding
// 2^52 to the magnitude and taking it away again leaves its nearest whole
// number; from 2^52 on every double is whole (not a number stays one).
inline double NearbyInt(double value) {
  const double magnitude = std::fabs(value);
  if (!(magnitude < 0x1p52)) return value;
  return std::copysign((magnitude + 0x1p52) - 0x1p52, value);
}

// Inline: the layout map converts a point number for every cell.
template <class T>
Converted<T> ToWhole(double value) {
  Converted<T> out;
  if (!std::isfinite(value)) {
    out.Error = NumberError::Overflow;
    return out;
  }
  // Halves to even; a whole number (as counts and point numbers mostly
  // are) is its own.
  const double rounded =
      std::fabs(value) < 0x1p52 && static_cast<double>(static_cast<std::int64_t>(value)) == value
          ? value
          : NearbyInt(value);
  if (rounded < static_cast<double>(std::numeric_limits<T>::min()) ||
      rounded > static_cast<double>(std::numeric_limits<T>::max())) {
    out.Error = NumberError::Overflow;
    return out;
  }
  out.Value = static_cast<T>(rounded);
  return out;
}

}  // namespace kodra
