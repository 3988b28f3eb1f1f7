#pragma once
// Where the list of catch cans of a test ends.

#include "records/RecordLayout.h"

namespace kodra {

// The number of measured entries (gauges or points): the list ends one
// before the first entry whose volume is zero and whose next entry's volume
// is zero too (an entry after 300 counts as zero), so a single zero between
// readings is an entry that caught nothing. 300 when no such pair exists.
template <class Entry>
int CountEntries(const Entry (&entries)[MaxEntries + 1]) {
  // Four entries at a time while none of them is zero: the list cannot end
  // in a block without a zero (300 is a multiple of four).
  static_assert(MaxEntries % 4 == 0);
  int i = 1;
  for (; i <= MaxEntries; i += 4) {
    const bool noZero = (entries[i].Volume != 0.0f) & (entries[i + 1].Volume != 0.0f) &
                        (entries[i + 2].Volume != 0.0f) & (entries[i + 3].Volume != 0.0f);
    if (!noZero) break;
  }
  for (; i <= MaxEntries; ++i) {
    if (entries[i].Volume != 0.0f) continue;  // not a number is not zero either
    if (i == MaxEntries || entries[i + 1].Volume == 0.0f) return i - 1;
  }
  return MaxEntries;
}

}  // namespace kodra
