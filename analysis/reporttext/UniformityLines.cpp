#include "analysis/reporttext/UniformityLines.h"

#include <cstring>

#include "analysis/reporttext/Format.h"
#include "analysis/reporttext/ReportText.h"

namespace kodra {
namespace {

// The labels are all this long, so that the figures stand in one column.
constexpr std::size_t LabelWidth = 31;

// `label`, the figure in whole percent, "%" and a line end, put together
// on the stack and appended at once.
void AppendCoefficient(std::string& text, const char (&label)[LabelWidth + 1], float percent) {
  static constexpr NumberPattern Percent("00");
  char line[LabelWidth + FormattedRoom + 3];
  char* const end = line + sizeof line;
  std::memcpy(end - 3, "%\r\n", 3);
  char* const begin = WriteFormattedBefore(end - 3, percent, Percent) - LabelWidth;
  std::memcpy(begin, label, LabelWidth);
  text.append(begin, static_cast<std::size_t>(end - begin));
}

}  // namespace

void AppendUniformityLines(std::string& text, std::string_view heading, float christiansenCU,
                           std::optional<float> heermannHeinCU, float lowQuarterDU) {
  AppendLine(text, heading);
  AppendCoefficient(text, "Christiansen Method       CU = ", christiansenCU);
  if (heermannHeinCU) {
    AppendCoefficient(text, "Heermann and Hein Method  CU = ", *heermannHeinCU);
  }
  AppendCoefficient(text, "Low Quarter Distribution  CU = ", lowQuarterDU);
  text += Rule();
}

}  // namespace kodra
