#pragma once
// The opening sections of the center pivot report: the header with the
// client and the consultant side by side, the field and the system. Each
// is appended to the report text with CR LF line ends.

#include <string>
#include <string_view>

#include "analysis/centerpivot/CenterPivotResults.h"
#include "records/CenterPivotRecord.h"
#include "records/UserRecord.h"

namespace kodra {

// Title, date of the test, `fileName` (the data file's full path), and
// the client's and `user`'s details in two columns.
void AppendCenterPivotHeader(std::string& text, const CenterPivotRecord& record,
                             const CenterPivotResults& results, const UserRecord& user,
                             std::string_view fileName);

// Field name, estimated and irrigated acres (with a warning line when they
// differ by more than 10 %), soil, tillage, crops and field comments; each
// only when given. An estimate that is not a number is left out.
void AppendFieldInformation(std::string& text, CenterPivotRecord& record,
                            const CenterPivotResults& results);

// Manufacturer, sprinkler, age, system length, flow rates, pressures and
// operating times; each only when given. A length that is not a number is
// left out.
void AppendSystemInformation(std::string& text, CenterPivotRecord& record);

}  // namespace kodra
