#pragma once
#include "analysis/reporttext/ReportText.h"

namespace kodra {

// The colour of a bar or cell showing `value` against `average`: red below
// 80 % of the average, blue above 120 %, green from one to the other (both
// limits included). Each limit is rounded to a float first, as the values
// are. A value or average that is not a number is green.
ColourCode BandColour(float value, float average);

}  // namespace kodra
