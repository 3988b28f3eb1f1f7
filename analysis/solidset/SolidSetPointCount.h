#pragma once
#include <cstdint>

#include "records/SolidSetRecord.h"

namespace kodra {

// The number of measured points: the list of volumes ends one before the
// first point whose volume and the next one's are both 0 (a point after 300
// counts as 0), so a single zero between readings is a point of its own.
// 300 when no such pair exists.
std::int16_t CountSolidSetPoints(const SolidSetRecord& record);

}  // namespace kodra
