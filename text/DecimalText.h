#pragma once
// Decimal rounding of doubles on their printed form, so that what a report
// shows agrees with what the value prints as (0.855 is 0.855, not
// 0.85499999999999998).

#include <array>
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

// Rounds `value`, taken with `significant` significant digits, to
// `decimals` places (at most MaxDecimals) after shifting its decimal point
// `shift` places right (shift 2 multiplies by 100 without a binary error).
// `value` must be finite.
FixedDecimal RoundDecimal(double value, int decimals, RoundMode mode, int significant = 15,
                          int shift = 0);

// The rounded value itself, as reading its text back would give it.
// Non-finite values come back unchanged.
double RoundToDecimals(double value, int decimals, RoundMode mode);

// The same result by the printed digits alone, without the shortcut that
// RoundDecimal takes away from halves: slower, kept to check that shortcut.
FixedDecimal RoundDecimalExact(double value, int decimals, RoundMode mode, int significant = 15,
                               int shift = 0);

}  // namespace kodra
