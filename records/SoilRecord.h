#pragma once
#include <cstddef>

#include "records/RecordLayout.h"

namespace kodra {

#pragma pack(push, 1)
// One row of soil.dat: a soil's name and its intake range.
struct SoilRecord {
  char Description[20];
  float MinIntake;
  float MaxIntake;
};
#pragma pack(pop)

static_assert(sizeof(SoilRecord) == 28);
static_assert(offsetof(SoilRecord, Description) == 0);
static_assert(offsetof(SoilRecord, MinIntake) == 20);
static_assert(offsetof(SoilRecord, MaxIntake) == 24);

}  // namespace kodra
