#pragma once
#include <string>
#include <string_view>

namespace kodra {

// Number patterns of the reports: "0" and "#" digit places, an optional
// "," (group thousands), an optional "." and an optional "%" suffix.
// The value's 15-significant-digit decimal form is rounded to the pattern's
// decimal places, halves away from zero. "0" places always show a digit,
// "#" places only significant ones; the "." is written whenever the pattern
// has one; "%" multiplies by 100 and appends the sign. A negative value gets
// a leading "-" unless it rounds to zero. Not-a-number and infinite values
// give empty text.
std::string Format(double value, std::string_view pattern);

}  // namespace kodra
