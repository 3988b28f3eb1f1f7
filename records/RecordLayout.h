#pragma once
// Common facts about the on-disk record layouts: every record is packed,
// little-endian, with 16-bit flags and 32-bit IEEE-754 floats.

#include <bit>
#include <cstdint>
#include <limits>

namespace kodra {

static_assert(std::endian::native == std::endian::little,
              "record layouts are read and written as little-endian bytes in place");
static_assert(std::numeric_limits<float>::is_iec559 && sizeof(float) == 4,
              "measurements are 32-bit IEEE-754 floats");

// Flags are stored as -1 (yes, bytes FF FF) and 0 (no).
inline constexpr std::int16_t FlagYes = -1;
inline constexpr std::int16_t FlagNo = 0;

inline bool IsFlagSet(std::int16_t flag) {
  return flag != 0;
}
inline std::int16_t ToFlag(bool yes) {
  return yes ? FlagYes : FlagNo;
}
// How the summaries print a flag.
inline const char* FlagText(std::int16_t flag) {
  return IsFlagSet(flag) ? "True" : "False";
}

// Gauges and points are numbered 1..MaxEntries; entry 0 is never used.
inline constexpr int MaxEntries = 300;

}  // namespace kodra
