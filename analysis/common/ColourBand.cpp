#include "analysis/common/ColourBand.h"

#include "analysis/common/SingleFloat.h"

namespace kodra {

ColourCode BandColour(float value, float average) {
  if (value < RoundToSingle(0.8 * average)) return ColourCode::Red;
  if (value > RoundToSingle(1.2 * average)) return ColourCode::Blue;
  return ColourCode::Green;
}

}  // namespace kodra
