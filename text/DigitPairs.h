#pragma once
// Decimal digits written two at a time, from the right: the number writers
// of the reports put a number on nearly every line.

#include <cstdint>
#include <cstring>

namespace kodra {

inline constexpr char DigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the last `count` decimal digits of `value` (leading zeros as
// needed) so that they end just before `end`; returns where they begin.
// Values below 2^32 (nearly all) go through 32-bit arithmetic.
template <class Unsigned>
inline char* PutDigitsBefore(char* end, Unsigned value, int count) {
  if constexpr (sizeof(Unsigned) > 4) {
    if (value <= 0xFFFFFFFFu) return PutDigitsBefore(end, static_cast<std::uint32_t>(value), count);
  }
  for (; count >= 2; count -= 2) {
    const auto pair = static_cast<unsigned>(value % 100);
    value /= 100;
    end -= 2;
    std::memcpy(end, DigitPairs + 2 * pair, 2);
  }
  if (count == 1) *--end = static_cast<char>('0' + value % 10);
  return end;
}

// Writes the decimal digits of `value` (at least one) so that they end
// just before `end`; returns where they begin.
template <class Unsigned>
[[gnu::always_inline]] inline char* PutNumberBefore(char* end, Unsigned value) {
  if constexpr (sizeof(Unsigned) > 4) {
    if (value <= 0xFFFFFFFFu) return PutNumberBefore(end, static_cast<std::uint32_t>(value));
  }
  while (value >= 100) {
    const auto pair = static_cast<unsigned>(value % 100);
    value /= 100;
    end -= 2;
    std::memcpy(end, DigitPairs + 2 * pair, 2);
  }
  if (value >= 10) {
    end -= 2;
    std::memcpy(end, DigitPairs + 2 * value, 2);
  } else {
    *--end = static_cast<char>('0' + value);
  }
  return end;
}

// PutNumberBefore of a value below 10,000 (most footages, the whole part
// of most depths) without a loop: a pair of digits or one, then another
// pair or one.
[[gnu::always_inline]] inline char* PutBelowTenThousandBefore(char* end, std::uint32_t value) {
  if (value >= 100) {
    const std::uint32_t hundreds = value / 100;
    std::memcpy(end - 2, DigitPairs + 2 * (value - hundreds * 100), 2);
    if (hundreds >= 10) {
      std::memcpy(end - 4, DigitPairs + 2 * hundreds, 2);
      return end - 4;
    }
    end[-3] = static_cast<char>('0' + hundreds);
    return end - 3;
  }
  if (value >= 10) {
    std::memcpy(end - 2, DigitPairs + 2 * value, 2);
    return end - 2;
  }
  end[-1] = static_cast<char>('0' + value);
  return end - 1;
}

}  // namespace kodra
