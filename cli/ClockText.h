#pragma once
// "Today" for the solid set texts. The windows print the system's short
// date and time forms; the command-line tool prints the forms a US-English
// system shows, whatever the locale: the date as M/D/YYYY (7/4/2024) and
// the time as h:mm:ss AM/PM (3:05:09 PM).

#include <ctime>
#include <string>

#include "analysis/reporttext/ReportText.h"

namespace kodra::cli {

std::string ShortDateText(const std::tm& t);
std::string ShortTimeText(const std::tm& t);

// The local date and time now.
ReportClock ClockNow();

}  // namespace kodra::cli
