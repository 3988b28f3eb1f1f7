#include "app/DecimalText.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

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
  // "d.ddde+XX": the significant digits and the decimal exponent.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, value);
  std::string text = buffer;
  if (!text.empty() && text.front() == '-') {
    out.Negative = true;
    text.erase(0, 1);
  }
  const auto ePos = text.find('e');
  std::string digits = text.substr(0, ePos);
  digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
  const int exponent = std::atoi(text.c_str() + ePos + 1);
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
