#pragma once
// Solid set records for the tests, filled as the entry window stores them.

#include <initializer_list>
#include <string>

#include "records/FieldText.h"
#include "records/SolidSetRecord.h"

namespace kodra::testing {

inline SolidSetRecord VolumesRecord(std::initializer_list<float> volumes) {
  SolidSetRecord record;
  SetNewRecordDefaults(record);
  int i = 1;
  for (float v : volumes) {
    record.Points[i].Number = static_cast<float>(i);
    record.Points[i].Volume = v;
    ++i;
  }
  return record;
}

// Enough filled in for the data check to pass.
inline SolidSetRecord CheckedRecord(std::initializer_list<float> volumes, const char* numberX,
                                    const char* numberY) {
  SolidSetRecord record = VolumesRecord(volumes);
  WriteField(record.ClientName, "Client");
  WriteField(record.GaugeDiameter, "10");
  WriteField(record.NumberX, numberX);
  WriteField(record.NumberY, numberY);
  record.SpacingPattern = 'S';
  return record;
}

}  // namespace kodra::testing
