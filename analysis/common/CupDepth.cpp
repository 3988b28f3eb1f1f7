#include "analysis/common/CupDepth.h"

#include "analysis/common/CheckedMath.h"
#include "text/Numbers.h"

namespace kodra {

float DepthFromVolume(float volume, float diameter) {
  const double area = Pi * (double{diameter} * diameter);
  return ToSingle(Divide(4.0 * volume, area) * InchesPerCentimetre);
}

}  // namespace kodra
