#pragma once
// The coefficients of uniformity as both reports list them below their
// results.

#include <optional>
#include <string>
#include <string_view>

namespace kodra {

// `heading` on a line of its own, then the Christiansen CU, the Heermann
// and Hein CU when the test has one (a center pivot's) and the low quarter
// DU, each in whole percent as the results hold them, and a rule.
void AppendUniformityLines(std::string& text, std::string_view heading, float christiansenCU,
                           std::optional<float> heermannHeinCU, float lowQuarterDU);

}  // namespace kodra
