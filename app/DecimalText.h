#pragma once
// Decimal rounding of doubles on their printed form, so that what a report
// shows agrees with what the value prints as (0.855 is 0.855, not
// 0.85499999999999998).

#include <string>

namespace kodra {

enum class RoundMode { HalfAwayFromZero, HalfEven };

// A fixed-point decimal: sign, integer digits (no leading zeros, empty for
// zero) and exactly the requested number of decimal digits.
struct FixedDecimal {
  bool Negative = false;
  std::string IntegerDigits;
  std::string FractionDigits;

  bool IsZero() const;
};

// Rounds `value`, taken with `significant` significant digits, to
// `decimals` places after shifting its decimal point `shift` places right
// (shift 2 multiplies by 100 without a binary error). `value` must be finite.
FixedDecimal RoundDecimal(double value, int decimals, RoundMode mode, int significant = 15,
                          int shift = 0);

}  // namespace kodra
