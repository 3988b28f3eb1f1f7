#pragma once
// The opening sections of the center pivot report: the header with the
// client and the consultant side by side, the field and the system.

#include <string>

#include "analysis/centerpivot/CenterPivotResults.h"
#include "records/CenterPivotRecord.h"
#include "records/UserRecord.h"

namespace kodra {

// Title, date of the test, `fileName` (the data file's full path), and
// the client's and `user`'s details in two columns.
std::string CenterPivotHeaderText(const CenterPivotRecord& record,
                                  const CenterPivotResults& results, const UserRecord& user,
                                  const std::string& fileName);

// Field name, estimated and irrigated acres (with a warning line when they
// differ by more than 10 %), soil, tillage, crops and field comments; each
// only when given. An estimate that is not a number is left out.
std::string FieldInformationText(CenterPivotRecord& record, const CenterPivotResults& results);

// Manufacturer, sprinkler, age, system length, flow rates, pressures and
// operating times; each only when given. A length that is not a number is
// left out.
std::string SystemInformationText(CenterPivotRecord& record);

}  // namespace kodra
