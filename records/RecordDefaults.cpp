#include <cstring>

#include "records/CenterPivotRecord.h"
#include "records/FieldText.h"
#include "records/SolidSetRecord.h"

namespace kodra {

void ClearRecord(CenterPivotRecord& record) {
  std::memset(&record, 0, sizeof record);
}
void ClearRecord(SolidSetRecord& record) {
  std::memset(&record, 0, sizeof record);
}

void SetNewRecordDefaults(CenterPivotRecord& record) {
  ClearRecord(record);
  WriteField(record.SoilSlope, "Soil Slope");
  WriteField(record.SoilType, "Choose Soil Type");
  WriteField(record.CommonTillage, "Choose Common Tillage");
  WriteField(record.SystemManufacturer, "Select Manufacturer");
  WriteField(record.OperatingTimes, "Choose Operating Time");
  WriteField(record.TypeSprinkler, "Select Type Sprinkler");
}

void SetNewRecordDefaults(SolidSetRecord& record) {
  ClearRecord(record);
  WriteField(record.SoilSlope, "Soil Slope");
  WriteField(record.SoilType, "Choose Soil Type");
  WriteField(record.CommonTillage, "Conventional");
  WriteField(record.SystemManufacturer, "Sprinkler Manufacturer");
  WriteField(record.OperatingTimes, "Choose Operating Time");
}

}  // namespace kodra
