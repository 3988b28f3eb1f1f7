#include "text/DecimalText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace kodra {
namespace {

// The first `significant` digits of |value|, correctly rounded (halves to
// even on the exact binary value, as printf's %.*e does), and the decimal
// exponent of the first digit.
struct Digits {
  char Text[20];
  int Count = 0;
  int Exponent = 0;
};

// Exact, slow: the library's correctly rounded conversion.
Digits LibraryDigits(double a, int significant) {
  Digits d;
  char buffer[64];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, a, std::chars_format::scientific,
                               significant - 1);
  const std::string_view text(buffer, static_cast<std::size_t>(r.ptr - buffer));
  const auto ePos = text.find('e');
  for (char c : text.substr(0, ePos)) {
    if (c != '.') d.Text[d.Count++] = c;
  }
  const std::string_view exp = text.substr(ePos + 1);
  std::from_chars(exp.data() + (exp.front() == '+' ? 1 : 0), exp.data() + exp.size(), d.Exponent);
  return d;
}

// Rounds `d` (0.digits x 10^(exponent + 1)), moved `shift` places left, to
// out.Decimals places, leaving the kept digits in out.Digits.
void RoundDigits(const Digits& d, int shift, RoundMode mode, FixedDecimal& out) {
  const std::string_view digits(d.Text, static_cast<std::size_t>(d.Count));
  const int point = d.Exponent + 1 + shift;
  const int kept = point + out.Decimals;
  char* k = out.Digits.data() + 1;  // room for a carry in front
  int length = 0;
  int firstDropped = 0;
  bool restNonZero = false;
  if (kept > 0) {
    const int fromDigits = std::min(kept, d.Count);
    for (int i = 0; i < fromDigits; ++i) k[length++] = digits[i];
    while (length < kept) k[length++] = '0';
    if (kept < d.Count) {
      firstDropped = digits[kept] - '0';
      restNonZero = digits.find_first_not_of('0', kept + 1) != std::string_view::npos;
    }
  } else if (kept == 0) {
    firstDropped = digits[0] - '0';
    restNonZero = digits.find_first_not_of('0', 1) != std::string_view::npos;
  }
  if (length == 0) k[length++] = '0';

  const int lastKept = k[length - 1] - '0';
  bool roundUp = false;
  if (mode == RoundMode::HalfAwayFromZero) {
    roundUp = firstDropped >= 5;
  } else {
    roundUp = firstDropped > 5 || (firstDropped == 5 && (restNonZero || lastKept % 2 == 1));
  }
  int begin = 1;
  if (roundUp) {
    int i = length - 1;
    while (i >= 0 && k[i] == '9') k[i--] = '0';
    if (i >= 0) {
      ++k[i];
    } else {
      out.Digits[0] = '1';
      begin = 0;
    }
  }
  out.Length = length + (1 - begin);
  if (begin == 1) std::copy(k, k + length, out.Digits.data());
}

// Most report figures are far from a rounding half: then scaling by an exact
// power of ten and taking the nearest whole number gives what rounding the
// printed form gives, without printing it. Near a half (where the binary
// error or the first rounding to `significant` digits could decide) this
// says no and the exact path runs.
bool FastRound(double a, int places, int significant, std::uint64_t& rounded) {
  static constexpr double Powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                      1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  constexpr int MaxPower = 22;  // exact in a double
  if (places < 0 || places > MaxPower || significant > 16) return false;
  const double scaled = a * Powers[places];
  if (!(scaled < Powers[significant])) return false;
  // How far the printed form may lie from `scaled`: up to half a unit of its
  // last digit when that digit is below the units, else only binary error.
  const double margin =
      (scaled < Powers[significant - 1] ? scaled / Powers[significant - 1] : scaled * 1e-13) + 1e-9;
  const double whole = static_cast<double>(static_cast<std::uint64_t>(scaled));  // scaled >= 0
  const double fraction = scaled - whole;
  if (std::fabs(fraction - 0.5) <= margin) return false;
  rounded = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
  return true;
}

}  // namespace

std::string_view FixedDecimal::IntegerDigits() const {
  const std::string_view integer(Digits.data(), static_cast<std::size_t>(Length - Decimals));
  const auto first = integer.find_first_not_of('0');
  return first == std::string_view::npos ? std::string_view() : integer.substr(first);
}

std::string_view FixedDecimal::FractionDigits() const {
  return std::string_view(Digits.data() + (Length - Decimals), static_cast<std::size_t>(Decimals));
}

bool FixedDecimal::IsZero() const {
  return std::all_of(Digits.data(), Digits.data() + Length, [](char c) { return c == '0'; });
}

namespace {

FixedDecimal Round(double value, int decimals, RoundMode mode, int significant, int shift,
                   bool fast) {
  FixedDecimal out;
  out.Decimals = std::clamp(decimals, 0, FixedDecimal::MaxDecimals);
  significant = std::clamp(significant, 1, 17);
  out.Negative = std::signbit(value);
  const double a = std::fabs(value);
  std::uint64_t rounded = 0;
  if (a == 0) {
    out.Digits[0] = '0';
    out.Length = 1;
  } else if (fast && FastRound(a, out.Decimals + shift, significant, rounded)) {
    const auto r = std::to_chars(out.Digits.data(), out.Digits.data() + 24, rounded);
    out.Length = static_cast<int>(r.ptr - out.Digits.data());
  } else {
    RoundDigits(LibraryDigits(a, significant), shift, mode, out);
  }
  // At least one integer digit: pad with leading zeros.
  if (out.Length < out.Decimals + 1) {
    const int pad = out.Decimals + 1 - out.Length;
    std::copy_backward(out.Digits.data(), out.Digits.data() + out.Length,
                       out.Digits.data() + out.Length + pad);
    std::fill(out.Digits.data(), out.Digits.data() + pad, '0');
    out.Length += pad;
  }
  return out;
}

}  // namespace

FixedDecimal RoundDecimal(double value, int decimals, RoundMode mode, int significant, int shift) {
  return Round(value, decimals, mode, significant, shift, true);
}

double RoundToDecimals(double value, int decimals, RoundMode mode) {
  if (!std::isfinite(value)) return value;
  decimals = std::clamp(decimals, 0, FixedDecimal::MaxDecimals);
  const double a = std::fabs(value);
  std::uint64_t rounded = 0;
  if (a != 0 && FastRound(a, decimals, 15, rounded) && rounded < (std::uint64_t{1} << 53)) {
    // Both exact, so the quotient is the double nearest to the decimal,
    // as reading its text would give.
    static constexpr double Powers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (decimals < 16) {
      const double q = static_cast<double>(rounded) / Powers[decimals];
      return std::signbit(value) ? -q : q;
    }
  }
  const FixedDecimal d = RoundDecimal(value, decimals, mode);
  char text[400];
  std::size_t n = 0;
  if (d.Negative) text[n++] = '-';
  n += std::string_view(d.Digits.data(), static_cast<std::size_t>(d.Length - d.Decimals))
           .copy(text + n, sizeof text - n);
  text[n++] = '.';
  n += d.FractionDigits().copy(text + n, sizeof text - n);
  double out = 0;
  std::from_chars(text, text + n, out);
  return out;
}

FixedDecimal RoundDecimalExact(double value, int decimals, RoundMode mode, int significant,
                               int shift) {
  return Round(value, decimals, mode, significant, shift, false);
}

}  // namespace kodra
