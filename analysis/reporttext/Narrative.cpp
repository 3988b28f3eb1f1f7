#include "analysis/reporttext/Narrative.h"

#include "analysis/reporttext/Format.h"

namespace kodra {

std::string_view ColouredPointsParagraph() {
  return "If there are specific points in the fields where improvements "
         "may be needed they will be indicated on the report by either "
         "red (for low) or blue (for high). These points recorded a "
         "variation greater than 20% from the average. Check sprinklers "
         "at or near these points for proper operation. Items to look "
         "for include proper rotation (if the sprinkler rotates), worn "
         "nozzles, clogged nozzles and leaks that may have been collected "
         "by the data collection cups. ";
}

void AppendLowQuarterParagraph(std::string& text, float lowQuarterDU) {
  static constexpr NumberPattern Percent("00%");
  text +=
      "The low quarter DU is an indication of the percentage of water that the "
      "lowest 25% of the data gets compared to the average amount of "
      "water collected (all the data). In your particular situation it means "
      "that the amount of water collected by the lowest 25% of the data was ";
  AppendFormatted(text, lowQuarterDU / 100.0, Percent);
  text +=
      " of the average amount of all the data collected. A low quarter uniformity"
      " close to 100% means the system has less variability in its output or uniformity.";
}

}  // namespace kodra
