#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "text/DecimalText.h"
#include "text/DigitPairs.h"

namespace kodra {

// Number patterns of the reports: "0" and "#" digit places, an optional
// "," (group thousands), an optional "." and an optional "%" suffix.
// The value's 15-significant-digit decimal form is rounded to the pattern's
// decimal places, halves away from zero. "0" places always show a digit,
// "#" places only significant ones; the "." is written whenever the pattern
// has one; "%" multiplies by 100 and appends the sign. A negative value gets
// a leading "-" unless it rounds to zero. Not-a-number and infinite values
// give empty text.
struct NumberPattern {
  // Read once: a constexpr pattern costs nothing where it is used.
  constexpr explicit NumberPattern(std::string_view text) {
    bool seenZero = false;
    for (char c : text) {
      if (c == '.') {
        Point = true;
      } else if (c == '%') {
        Percent = true;
      } else if (c == ',' && !Point) {
        Grouping = true;
      } else if (c == '0' || c == '#') {
        if (Point) {
          ++DecimalPlaces;
          if (c == '0') DecimalZeros = DecimalPlaces;
        } else {
          if (c == '0') seenZero = true;
          if (seenZero && IntegerZeros < 100) ++IntegerZeros;
        }
      }
    }
  }

  int IntegerZeros = 0;   // digits always shown left of the point
  int DecimalPlaces = 0;  // digits after the point, at most
  int DecimalZeros = 0;   // decimals always shown (up to the last "0")
  bool Grouping = false;
  bool Point = false;
  bool Percent = false;
};

// Room for any formatted number: the 311 digits of the largest double in
// percent with their 103 commas, a sign, the point, 60 decimals and "%".
inline constexpr std::size_t FormattedRoom = 512;

namespace format_detail {

// The decimals a pattern rounds to, and the places a percent moves them.
constexpr int DecimalsOf(const NumberPattern& p) {
  return p.DecimalPlaces < FixedDecimal::MaxDecimals ? p.DecimalPlaces : FixedDecimal::MaxDecimals;
}
constexpr int ShiftOf(const NumberPattern& p) {
  return p.Percent ? 2 : 0;
}

// Powers of ten as whole numbers, for the decimals the shortcut writes.
inline constexpr std::uint64_t WholePowersOfTen[] = {1,
                                                     10,
                                                     100,
                                                     1000,
                                                     10000,
                                                     100000,
                                                     1000000,
                                                     10000000,
                                                     100000000,
                                                     1000000000,
                                                     10000000000,
                                                     100000000000,
                                                     1000000000000,
                                                     10000000000000,
                                                     100000000000000,
                                                     1000000000000000};
inline constexpr int MostShortcutDecimals = 15;

// The digits of WriteScaledBefore, in the arithmetic of `Unsigned`.
template <class Unsigned>
[[gnu::always_inline]] inline char* WriteScaledDigitsBefore(char* q, Unsigned scaled, int decimals,
                                                            const NumberPattern& p) {
  const auto unit = static_cast<Unsigned>(WholePowersOfTen[decimals]);
  Unsigned whole = scaled / unit;
  Unsigned fraction = scaled - whole * unit;
  if (p.Point) {
    // Trailing zeros of the decimals go, down to the pattern's zeros.
    int kept = decimals;
    while (kept > p.DecimalZeros && fraction % 10 == 0) {
      fraction /= 10;
      --kept;
    }
    q = PutDigitsBefore(q, fraction, kept);
    *--q = '.';
  }
  // The integer digits (none for a zero integer part), then the pattern's
  // zeros in front; commas between groups of three when it asks.
  int digits = 0;
  if (p.Grouping) {
    for (; whole != 0 || digits < p.IntegerZeros; ++digits) {
      if (digits > 0 && digits % 3 == 0) *--q = ',';
      *--q = static_cast<char>('0' + whole % 10);
      whole /= 10;
    }
  } else {
    // A zero integer part is written "0" only for a pattern that shows it.
    if (whole != 0 || p.IntegerZeros > 0) {
      const char* const last = q;
      q = PutNumberBefore(q, whole);
      digits = static_cast<int>(last - q);
    }
    if (digits < p.IntegerZeros) {
      for (; digits < p.IntegerZeros; ++digits) *--q = '0';
    }
  }
  return q;
}

// The text of a number rounded by RoundScaled: `scaled` is its magnitude
// times 10^(decimals + shift), with at most MostShortcutDecimals decimals.
// Written from the right, ending just before `end`, without a digit string
// between; returns where it begins. Inline so that a constant pattern
// folds into its caller; report figures mostly take 32-bit arithmetic.
[[gnu::always_inline]] inline char* WriteScaledBefore(char* end, bool negative,
                                                      std::uint64_t scaled, int decimals,
                                                      const NumberPattern& p) {
  char* q = end;
  if (p.Percent) *--q = '%';
  q = scaled <= 0xFFFFFFFFu && decimals <= 9
          ? WriteScaledDigitsBefore(q, static_cast<std::uint32_t>(scaled), decimals, p)
          : WriteScaledDigitsBefore(q, scaled, decimals, p);
  if (negative && scaled != 0) *--q = '-';
  return q;
}

// Near a rounding half (or with more decimals than the shortcut takes):
// the printed digits decide.
char* WriteNearHalfBefore(char* end, double value, const NumberPattern& p, double* shown);

// Format of a finite value; `shown`, when given, gets the rounded figure.
// Inline, so that a constant pattern folds into the caller: the report
// writers format a number for nearly every line.
[[gnu::always_inline]] inline char* WriteBefore(char* end, double value, const NumberPattern& p,
                                                double* shown) {
  const int decimals = DecimalsOf(p);
  const double magnitude = std::fabs(value);
  std::uint64_t scaled = 0;
  if (decimals > MostShortcutDecimals ||
      !(magnitude == 0 || RoundScaled(magnitude, decimals + ShiftOf(p), 15, scaled))) {
    return WriteNearHalfBefore(end, value, p, shown);
  }
  const bool negative = std::signbit(value);
  if (shown) {
    // Both exact (the shortcut's whole numbers stay below 2^53), so the
    // quotient is the double nearest to the decimal, as reading its text
    // would give.
    const double q =
        static_cast<double>(static_cast<std::int64_t>(scaled)) / ExactPowersOfTen[decimals];
    *shown = negative ? -q : q;
  }
  return WriteScaledBefore(end, negative, scaled, decimals, p);
}

}  // namespace format_detail

// Format written so that it ends just before `end` (with FormattedRoom
// characters of room before it); returns where it begins. Laying a number
// against the right edge of a column is writing it at the column's end.
[[gnu::always_inline]] inline char* WriteFormattedBefore(char* end, double value,
                                                         const NumberPattern& pattern) {
  if (!std::isfinite(value)) return end;
  return format_detail::WriteBefore(end, value, pattern, nullptr);
}

// The same, and in `shown` the figure the text shows: the value rounded to
// the pattern's decimals, as reading the text back would give it (for a
// pattern without "%"; the value itself when it is not finite). One
// rounding serves both, so a colour decided on the figure always agrees
// with the text.
[[gnu::always_inline]] inline char* WriteFormattedBefore(char* end, double value,
                                                         const NumberPattern& pattern,
                                                         double& shown) {
  if (!std::isfinite(value)) {
    shown = value;
    return end;
  }
  return format_detail::WriteBefore(end, value, pattern, &shown);
}

namespace format_detail {

// The hundredths of `x`, 100 times a float's magnitude (exact in a double)
// below 4e9: the whole part, and one more from a half on.
[[gnu::always_inline]] inline std::uint32_t RoundHundredths(double x) {
  const auto whole = static_cast<std::uint32_t>(x);
  return whole + (x - whole >= 0.5 ? 1 : 0);
}

// "0.00" of `hundredths`, ending just before `end`; returns where it begins.
[[gnu::always_inline]] inline char* PutHundredthsBefore(char* end, std::uint32_t hundredths) {
  const std::uint32_t units = hundredths / 100;
  const std::uint32_t cents = hundredths - units * 100;
  end -= 2;
  std::memcpy(end, DigitPairs + 2 * cents, 2);
  char* q = end - 1;
  *q = '.';
  return PutNumberBefore(q, units);
}

}  // namespace format_detail

// "0.00" of a 32-bit float, as WriteFormattedBefore writes it, by a
// shorter road: a float times 100 is exact in a double, and a float never
// lies so near a half (without being one) that its 15-significant-digit
// form could fall on the other side, so the whole part and the fraction
// decide exactly; halves go away from zero. `shown`, when given, gets the
// rounded figure. Inline: the data graph and the layout map write one for
// nearly every line and cell.
[[gnu::always_inline]] inline char* WriteHundredthsBefore(char* end, float value, double* shown) {
  const double x = std::fabs(double{value}) * 100;
  if (!(x < 4e9)) {
    // Huge, infinite or not a number: the general writer.
    constexpr NumberPattern TwoDecimals("0.00");
    if (!std::isfinite(x)) {
      if (shown) *shown = value;
      return end;
    }
    return format_detail::WriteBefore(end, value, TwoDecimals, shown);
  }
  const std::uint32_t scaled = format_detail::RoundHundredths(x);
  const bool negative = std::signbit(value) && scaled != 0;
  if (shown) {
    const double q = static_cast<double>(scaled) / 100;
    *shown = negative ? -q : q;
  }
  char* q = format_detail::PutHundredthsBefore(end, scaled);
  if (negative) *--q = '-';
  return q;
}

// The same of a float from 0 up to 1e6 (not negative: a small negative
// value's "0.00" comes from WriteHundredthsBefore), and its figure in
// hundredths.
[[gnu::always_inline]] inline char* WriteHundredthsBefore(char* end, float value,
                                                          std::uint32_t& hundredths) {
  hundredths = format_detail::RoundHundredths(double{value} * 100);
  return format_detail::PutHundredthsBefore(end, hundredths);
}

// Format appended to `text`.
void AppendFormatted(std::string& text, double value, const NumberPattern& pattern);

std::string Format(double value, std::string_view pattern);

// The same by the printed digits alone, without the shortcut that the
// rounding takes away from halves: slower, kept to check Format against.
std::string FormatExact(double value, std::string_view pattern);

// A formatted number held on the stack, for putting lines together
// without a string of its own.
class FormattedNumber {
 public:
  [[gnu::always_inline]] FormattedNumber(double value, const NumberPattern& pattern)
      : begin_(WriteFormattedBefore(text_ + FormattedRoom, value, pattern)) {}
  FormattedNumber(const FormattedNumber&) = delete;
  FormattedNumber& operator=(const FormattedNumber&) = delete;
  operator std::string_view() const {
    return std::string_view(begin_, static_cast<std::size_t>(text_ + FormattedRoom - begin_));
  }

 private:
  char text_[FormattedRoom];
  const char* begin_;
};

}  // namespace kodra
