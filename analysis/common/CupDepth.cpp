#include "analysis/common/CupDepth.h"

#include "app/Numbers.h"

namespace kodra {

float DepthFromVolume(float volume, float diameter) {
  const double area = Pi * (double{diameter} * diameter);
  return ToSingle(Divide(4.0 * volume, area) * InchesPerCentimetre);
}

}  // namespace kodra
