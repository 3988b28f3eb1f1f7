#pragma once
// The driest of a test's depths without a comparison sort or selection,
// which guess wrong at nearly every other step over depths in no order:
// the depths are spread over as many buckets as there are of them, in
// proportion to their value, and only what shares a bucket is compared. A
// test's depths spread evenly enough that most buckets hold one or two.
// A value that is not a number has no place, and the callers then take
// their own path.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "records/RecordLayout.h"

namespace kodra {

// The most values sorted here: a test's entries.
inline constexpr std::size_t MostOrdered = MaxEntries;

// The positions of `values` from the smallest, equal values (-0 and 0
// among them) in their order, into `order` (as long as `values`). False
// when there are more than MostOrdered or one is not a number.
bool AscendingOrder(std::span<const float> values, std::span<std::uint16_t> order);

// The sum of the `k` smallest values (k clamped to their number), when any
// sum of them is exact in a double (ExactSumCheck over all of them), and so
// the same in whatever order they are added. Empty otherwise, or when
// there are more than MostOrdered.
std::optional<double> ExactSumOfSmallest(std::span<const float> values, std::size_t k);

// SumOfSmallestInPlace's sum from ExactSumOfSmallest where it gives one,
// by SumOfSmallestInPlace otherwise: the same figure, with more
// instructions but quicker over the depths of one test after another, where
// the selection's branches cannot be learnt.
double SumOfSmallestByBuckets(std::span<float> values, int k);

}  // namespace kodra
