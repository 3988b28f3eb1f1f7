#include "app/DecimalText.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace kodra {

bool FixedDecimal::IsZero() const {
  auto nonZero = [](const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return c != '0'; });
  };
  return !nonZero(IntegerDigits) && !nonZero(FractionDigits);
}

FixedDecimal RoundDecimal(double value, int decimals, RoundMode mode, int significant,
                          int shift) {
  FixedDecimal out;
  decimals = std::max(decimals, 0);
  significant = std::clamp(significant, 1, 17);
  // "d.ddde+XX": the significant digits and the decimal exponent, rounded
  // correctly from the binary value (as printf's %.*e would).
  char buffer[64];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, value,
                               std::chars_format::scientific, significant - 1);
  std::string_view text(buffer, static_cast<std::size_t>(r.ptr - buffer));
  if (!text.empty() && text.front() == '-') {
    out.Negative = true;
    text.remove_prefix(1);
  }
  const auto ePos = text.find('e');
  std::string digits;
  digits.reserve(ePos);
  for (char c : text.substr(0, ePos)) {
    if (c != '.') digits += c;
  }
  int exponent = 0;
  const std::string_view exp = text.substr(ePos + 1);
  std::from_chars(exp.data() + (exp.front() == '+' ? 1 : 0), exp.data() + exp.size(), exponent);
  // The number is 0.digits x 10^point.
  const int point = exponent + 1 + shift;

  // Digits kept: everything left of the point and `decimals` after it.
  const int kept = point + decimals;
  std::string keptDigits;  // as an integer scaled by 10^decimals
  int firstDropped = 0;
  bool restNonZero = false;
  if (kept > 0) {
    for (int i = 0; i < kept; ++i) {
      keptDigits += i < static_cast<int>(digits.size()) ? digits[i] : '0';
    }
    if (kept < static_cast<int>(digits.size())) {
      firstDropped = digits[kept] - '0';
      restNonZero = digits.find_first_not_of('0', kept + 1) != std::string::npos;
    }
  } else if (kept == 0) {
    firstDropped = digits[0] - '0';
    restNonZero = digits.find_first_not_of('0', 1) != std::string::npos;
  }
  if (keptDigits.empty()) keptDigits.push_back('0');

  const int lastKept = keptDigits.back() - '0';
  bool roundUp = false;
  if (mode == RoundMode::HalfAwayFromZero) {
    roundUp = firstDropped >= 5;
  } else {
    roundUp = firstDropped > 5 || (firstDropped == 5 && (restNonZero || lastKept % 2 == 1));
  }
  if (roundUp) {
    int i = static_cast<int>(keptDigits.size()) - 1;
    while (i >= 0 && keptDigits[i] == '9') keptDigits[i--] = '0';
    if (i >= 0) {
      ++keptDigits[i];
    } else {
      keptDigits.insert(keptDigits.begin(), '1');
    }
  }
  if (static_cast<int>(keptDigits.size()) < decimals) {
    keptDigits.insert(0, decimals - keptDigits.size(), '0');
  }
  const std::size_t intLength = keptDigits.size() - decimals;
  out.IntegerDigits = keptDigits.substr(0, intLength);
  out.FractionDigits = keptDigits.substr(intLength);
  const auto firstNonZero = out.IntegerDigits.find_first_not_of('0');
  out.IntegerDigits =
      firstNonZero == std::string::npos ? std::string() : out.IntegerDigits.substr(firstNonZero);
  return out;
}

}  // namespace kodra
