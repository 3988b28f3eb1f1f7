#pragma once
// Decimal rounding of doubles on their printed form, so that what a report
// shows agrees with what the value prints as (0.855 is 0.855, not
// 0.85499999999999998).

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kodra {

enum class RoundMode { HalfAwayFromZero, HalfEven };

// A rounded fixed-point decimal, held without allocating: the digits kept
// form one whole number scaled by 10^Decimals.
struct FixedDecimal {
  static constexpr int MaxDecimals = 60;  // enough for the smallest float

  bool Negative = false;
  int Decimals = 0;
  int Length = 0;                // at least Decimals + 1: leading zeros as needed
  std::array<char, 380> Digits;  // only the first Length are set

  // Without leading zeros; empty for a zero integer part.
  std::string_view IntegerDigits() const;
  // Exactly Decimals digits.
  std::string_view FractionDigits() const;
  bool IsZero() const;
};

// Room for the digits RoundToDigits writes: the 311 integer digits of the
// largest double shifted two places, and MaxDecimals decimals.
inline constexpr std::size_t DigitRoom = 400;

// A rounded decimal as digits in a caller's buffer.
struct RoundedDigits {
  bool Negative = false;      // the value's sign, kept when it rounds to zero
  bool Zero = true;           // every digit is 0
  std::string_view Integer;   // without leading zeros; empty for a zero integer part
  std::string_view Fraction;  // exactly the decimals asked for

  // The decimal these digits spell, as reading their text back gives it.
  double Value() const;
};

// 10^0 to 10^22, every one exact in a double.
inline constexpr double ExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The shortcut of RoundToDigits alone: `magnitude` (a finite value of 0 or
// more) times 10^places, rounded to a whole number, when the value, taken
// with `significant` significant digits, lies far enough from a rounding
// half that the binary value decides as its printed digits would (and
// both modes agree); false near a half, for more than 22 places and for
// values of 10^significant or more. Most report figures are far from a
// half: then scaling by an exact power of ten and taking the nearest whole
// number gives what rounding the printed form gives, without printing it.
// Inline: the report writers call it for every number.
inline bool RoundScaled(double magnitude, int places, int significant, std::uint64_t& rounded) {
  const double* const Powers = ExactPowersOfTen;
  constexpr int MaxPower = 22;
  if (places < 0 || places > MaxPower || significant < 1 || significant > 16) return false;
  const double scaled = magnitude * Powers[places];
  if (!(scaled < Powers[significant])) return false;
  // How far the printed form may lie from `scaled`: up to half a unit of its
  // last digit when that digit is below the units, else only binary error.
  const double margin =
      (scaled < Powers[significant - 1] ? scaled / Powers[significant - 1] : scaled * 1e-13) + 1e-9;
  // 0 <= scaled < 10^16: a signed conversion holds it and is the cheaper one.
  const double whole = static_cast<double>(static_cast<std::int64_t>(scaled));
  const double fraction = scaled - whole;
  if (std::fabs(fraction - 0.5) <= margin) return false;
  rounded = static_cast<std::uint64_t>(static_cast<std::int64_t>(whole)) + (fraction > 0.5 ? 1 : 0);
  return true;
}

// Rounds `value`, taken with `significant` significant digits, to
// `decimals` places (at most MaxDecimals) after shifting its decimal point
// `shift` places right (shift 2 multiplies by 100 without a binary error),
// and writes the digits into `room` (DigitRoom characters). Far from a
// rounding half, scaling by an exact power of ten decides as the printed
// digits would; near one (or for huge values) the printed digits decide, as
// in RoundDecimalExact, so both always agree. `value` must be finite.
RoundedDigits RoundToDigits(double value, int decimals, RoundMode mode, char* room,
                            int significant = 15, int shift = 0);

// The rounded value itself, as reading its text back would give it.
// Non-finite values come back unchanged.
double RoundToDecimals(double value, int decimals, RoundMode mode);

// The digits of `d` in the form RoundToDigits gives them (views into `d`).
RoundedDigits DigitsOf(const FixedDecimal& d);

// The first `significant` digits (1 to 17) of a finite, positive `a`,
// correctly rounded with halves to even on the exact binary value, as
// std::to_chars in scientific form gives them, written into `text`
// (`significant` characters), and the decimal exponent of the first digit
// in `exponent`: by whole-number arithmetic on the binary value, for values
// from about 1e-17 up to 2^53 (false outside that range, nothing written).
bool ScientificDigits(double a, int significant, char* text, int& exponent);

// The same rounding by the printed digits alone, without the shortcut:
// slower, kept to check RoundToDigits against.
FixedDecimal RoundDecimalExact(double value, int decimals, RoundMode mode, int significant = 15,
                               int shift = 0);

}  // namespace kodra
