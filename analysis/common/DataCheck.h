#pragma once
// What a data check finds: the errors (the report is not created) and the
// warnings (it is), each line as the message box shows it; the findings
// both checks make alike, and the two boxes they show them in.

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/common/SingleFloat.h"
#include "analysis/reporttext/ReportText.h"
#include "base/Expected.h"
#include "base/MessageBox.h"
#include "records/RecordLayout.h"

namespace kodra {

struct DataCheckFindings {
  std::vector<std::string> Errors;  // each with its own line end, as written
  std::vector<std::string> Warnings;
  int EntryCount = 0;  // the measured entries the check counted (CountEntries)
  // No error: the report may be created whatever the warnings say.
  bool Ok() const { return Errors.empty(); }
};

// `text` and a line end: one finding as the boxes list it.
std::string Finding(std::string_view text);

// The findings one after the other, as the boxes list them.
std::string JoinFindings(const std::vector<std::string>& findings);

// The errors both checks begin with: no measurement, fewer than 3, no
// client name.
void AddCountAndClientErrors(std::vector<std::string>& errors, int count, bool noClientName);

// The warning for entry `number` (gauge or point) when its volume is zero,
// above `high` or below `low`; nothing otherwise.
void AddReadingWarning(std::vector<std::string>& warnings, int number, float volume, float high,
                       float low);

// The readings of entries 1 to `count` against twice and half their
// average, both limits rounded to floats. The readings are added up in
// `Sum`: the center pivot check adds them in double precision and the solid
// set check in 32-bit floats, as the program always has; the limits of a
// few tests differ in the last bit.
template <class Sum, class Entry>
void AddReadingWarnings(std::vector<std::string>& warnings, const Entry (&entries)[MaxEntries + 1],
                        int count);

// True when the check's answer stops the report: it found an error, or it
// could not finish. `report` then holds only ReportNotCreatedText.
bool StopsReport(const Expected<DataCheckFindings>& found, ReportText& report);

// How both report builders begin: `check` (its boxes shown), and when it
// lets the report be built, `compute` into the results with the entries
// the check counted. False when the check stopped the report.
template <class Record, class Results>
bool CheckThenCompute(Record& record, AnalysedReport<Results>& built,
                      Expected<DataCheckFindings> (*check)(Record&, const MessageFn&),
                      RunStatus (*compute)(Record&, Results&, const MessageFn&, int),
                      const MessageFn& show) {
  const Expected<DataCheckFindings> found = check(record, show);
  if (StopsReport(found, built.Report)) return false;
  built.Computation = compute(record, built.Results, show, found->EntryCount);
  return true;
}

// Shows the errors in an "Errors in Data" box, then the warnings in a
// "Possible Errors in Data" box, each only when there is one to show.
void ShowDataCheckBoxes(const DataCheckFindings& found, const MessageFn& show);

template <class Sum, class Entry>
void AddReadingWarnings(std::vector<std::string>& warnings, const Entry (&entries)[MaxEntries + 1],
                        int count) {
  // Most tests have no reading to warn about: the largest and smallest
  // reading and whether one is zero say so, found in the pass that adds
  // them up (a reading that is not a number warns of nothing and is passed
  // over, as below).
  Sum total = 0;
  float largest = -INFINITY, smallest = INFINITY, nearestZero = INFINITY;
  for (int i = 1; i <= count; ++i) {
    const float volume = entries[i].Volume;
    total += volume;
    largest = volume > largest ? volume : largest;
    smallest = volume < smallest ? volume : smallest;
    const float magnitude = std::fabs(volume);
    nearestZero = magnitude < nearestZero ? magnitude : nearestZero;
  }
  const bool zero = nearestZero == 0;
  const double average = count > 0 ? total / static_cast<Sum>(count) : Sum{0};
  const float high = RoundToSingle(2.0 * average);
  const float low = RoundToSingle(0.5 * average);
  if (!zero && !(largest > high) && !(smallest < low)) return;
  for (int i = 1; i <= count; ++i) AddReadingWarning(warnings, i, entries[i].Volume, high, low);
}

}  // namespace kodra
