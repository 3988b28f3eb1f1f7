#include "text/DecimalText.h"

#include <algorithm>
#include <array>
#include <bit>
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

// Exact: the whole-number road where it reaches, else the library's
// correctly rounded conversion (slower).
Digits LibraryDigits(double a, int significant) {
  Digits d;
  if (ScientificDigits(a, significant, d.Text, d.Exponent)) {
    d.Count = significant;
    return d;
  }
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

}  // namespace

namespace {

// 10^0 to 10^19, every one a 64-bit whole number.
constexpr std::array<std::uint64_t, 20> PowersOfTen = [] {
  std::array<std::uint64_t, 20> powers{};
  std::uint64_t p = 1;
  for (std::uint64_t& power : powers) {
    power = p;
    p *= 10;
  }
  return powers;
}();

}  // namespace

bool ScientificDigits(double a, int significant, char* text, int& exponent) {
  if (!(a > 0) || significant < 1 || significant > 17) return false;
  const auto bits = std::bit_cast<std::uint64_t>(a);
  const int biased = static_cast<int>(bits >> 52);
  if (biased == 0 || biased >= 0x7ff) return false;  // subnormal, infinite, not a number
  // a = m * 2^-shift exactly, with 2^52 <= m < 2^53.
  const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int shift = 1075 - biased;
  if (shift < 1 || shift > 120) return false;
  // floor(log10 a) is this floor(b log10 2) for 2^b <= a < 2^(b+1), or one more.
  const int b = 52 - shift;
  int first = (b * 78913) >> 18;
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int k = significant - 1 - first;
    if (k < 0 || k > 19) return false;
    const std::uint64_t power = PowersOfTen[k];
    // a * 10^k = m * 10^k / 2^shift, rounded to the nearest whole number,
    // halves to even; m * 10^k < 2^117.
    const unsigned __int128 product = static_cast<unsigned __int128>(m) * power;
    unsigned __int128 q = product >> shift;
    const unsigned __int128 rest = product - (q << shift);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
    if (rest > half || (rest == half && (q & 1) != 0)) ++q;
    if (q >= PowersOfTen[significant]) {
      // The first digit lies one place higher (or the rounding carried into
      // it): one digit fewer after the point.
      ++first;
      continue;
    }
    auto digits = static_cast<std::uint64_t>(q);
    for (int i = significant - 1; i >= 0; --i) {
      text[i] = static_cast<char>('0' + digits % 10);
      digits /= 10;
    }
    exponent = first;
    return true;
  }
  return false;
}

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

// The printed-digits path: RoundDigits over the library's conversion.
FixedDecimal RoundExact(double value, int decimals, RoundMode mode, int significant, int shift) {
  FixedDecimal out;
  out.Decimals = std::clamp(decimals, 0, FixedDecimal::MaxDecimals);
  significant = std::clamp(significant, 1, 17);
  out.Negative = std::signbit(value);
  const double a = std::fabs(value);
  if (a == 0) {
    out.Digits[0] = '0';
    out.Length = 1;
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

double RoundedDigits::Value() const {
  const std::size_t digits = Integer.size() + Fraction.size();
  if (digits <= 15) {
    // The digits as one whole number and the power of ten are both exact,
    // so their quotient is the double nearest to the decimal, as reading
    // its text would give.
    std::uint64_t whole = 0;
    for (char c : Integer) whole = whole * 10 + static_cast<unsigned>(c - '0');
    for (char c : Fraction) whole = whole * 10 + static_cast<unsigned>(c - '0');
    const double q =
        static_cast<double>(static_cast<std::int64_t>(whole)) / ExactPowersOfTen[Fraction.size()];
    return Negative ? -q : q;
  }
  char text[DigitRoom + 4];
  std::size_t n = 0;
  if (Negative) text[n++] = '-';
  if (Integer.empty()) text[n++] = '0';
  n += Integer.copy(text + n, Integer.size());
  text[n++] = '.';
  n += Fraction.copy(text + n, Fraction.size());
  double out = 0;
  std::from_chars(text, text + n, out);
  return out;
}

RoundedDigits RoundToDigits(double value, int decimals, RoundMode mode, char* room, int significant,
                            int shift) {
  RoundedDigits out;
  out.Negative = std::signbit(value);
  decimals = std::clamp(decimals, 0, FixedDecimal::MaxDecimals);
  significant = std::clamp(significant, 1, 17);
  const double a = std::fabs(value);
  std::uint64_t rounded = 0;
  if (a == 0 || RoundScaled(a, decimals + shift, significant, rounded)) {
    // At most 17 digits, and up to MaxDecimals decimals (for a zero):
    // written from the right, the decimals padded with zeros in front.
    char* const end = room + FixedDecimal::MaxDecimals + 4;
    char* p = end;
    out.Zero = rounded == 0;
    for (; rounded != 0; rounded /= 10) *--p = static_cast<char>('0' + rounded % 10);
    while (end - p < decimals) *--p = '0';
    out.Fraction = std::string_view(end - decimals, static_cast<std::size_t>(decimals));
    out.Integer = std::string_view(p, static_cast<std::size_t>(end - decimals - p));
    return out;
  }
  // Near a half: the printed digits decide.
  const FixedDecimal d = RoundExact(value, decimals, mode, significant, shift);
  std::copy(d.Digits.data(), d.Digits.data() + d.Length, room);
  const RoundedDigits exact = DigitsOf(d);
  // The same digits, in `room`: the integer ones end where the decimals
  // begin.
  const auto point = static_cast<std::size_t>(d.Length - d.Decimals);
  out.Zero = exact.Zero;
  out.Integer = std::string_view(room + point - exact.Integer.size(), exact.Integer.size());
  out.Fraction = std::string_view(room + point, exact.Fraction.size());
  return out;
}

double RoundToDecimals(double value, int decimals, RoundMode mode) {
  if (!std::isfinite(value)) return value;
  decimals = std::clamp(decimals, 0, FixedDecimal::MaxDecimals);
  std::uint64_t rounded = 0;
  if (decimals < 16 && RoundScaled(std::fabs(value), decimals, 15, rounded)) {
    // Both exact, so the quotient is the double nearest to the decimal, as
    // reading its text would give (and as Value() gives it).
    const double q =
        static_cast<double>(static_cast<std::int64_t>(rounded)) / ExactPowersOfTen[decimals];
    return std::signbit(value) ? -q : q;
  }
  char room[DigitRoom];
  return RoundToDigits(value, decimals, mode, room).Value();
}

RoundedDigits DigitsOf(const FixedDecimal& d) {
  RoundedDigits out;
  out.Negative = d.Negative;
  out.Zero = d.IsZero();
  out.Integer = d.IntegerDigits();
  out.Fraction = d.FractionDigits();
  return out;
}

FixedDecimal RoundDecimalExact(double value, int decimals, RoundMode mode, int significant,
                               int shift) {
  return RoundExact(value, decimals, mode, significant, shift);
}

}  // namespace kodra
