#pragma once
// The explanations both reports give, word for word the same.

#include <string>
#include <string_view>

namespace kodra {

// What the red and blue items mean and what to check (no line end).
std::string_view ColouredPointsParagraph();

// Appends what the low quarter DU means, with the test's figure
// (`lowQuarterDU` in percent, as the results hold it; no line end).
void AppendLowQuarterParagraph(std::string& text, float lowQuarterDU);

}  // namespace kodra
