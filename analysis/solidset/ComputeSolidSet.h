#pragma once
// The solid set computation: depths, average, Christiansen CU, low-quarter
// DU and application rate of the working record's catch-can volumes.

#include "analysis/solidset/SolidSetResults.h"
#include "base/Expected.h"
#include "base/MessageBox.h"
#include "records/SolidSetRecord.h"

namespace kodra {

// Rewrites every member of `results` from `record`. A failure (a cup
// diameter or duration that is not a number, no points, a zero total or
// duration, an overflow) ends the work at that step and shows the one
// "Error" box through `show`; the members of the steps before it hold their
// new values, those of the failing step and the later ones are cleared (an
// unfinished depth list whole), so no earlier test's figures remain; the
// failure is returned too, and the caller may go on with what `results`
// holds. The blank test of `Duration` writes its trimmed text back into
// `record`.
RunStatus ComputeSolidSet(SolidSetRecord& record, SolidSetResults& results, const MessageFn& show);
// The same with the points counted already: `pointCount` is CountEntries
// of the record's points, as the data check counts them.
RunStatus ComputeSolidSet(SolidSetRecord& record, SolidSetResults& results, const MessageFn& show,
                          int pointCount);

}  // namespace kodra
