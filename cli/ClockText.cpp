#include "cli/ClockText.h"

#include <cstdio>

namespace kodra::cli {

std::string ShortDateText(const std::tm& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%d/%d/%d", t.tm_mon + 1, t.tm_mday, t.tm_year + 1900);
  return text;
}

std::string ShortTimeText(const std::tm& t) {
  const int hour = t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12;
  char text[32];
  std::snprintf(text, sizeof text, "%d:%02d:%02d %s", hour, t.tm_min, t.tm_sec,
                t.tm_hour < 12 ? "AM" : "PM");
  return text;
}

ReportClock ClockNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {ShortDateText(local), ShortTimeText(local)};
}

}  // namespace kodra::cli
