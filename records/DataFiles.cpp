#include "records/DataFiles.h"

#include <cstring>

namespace kodra {

FileResult ReadDataFile(const std::string& path, CenterPivotRecord& record) {
  return ReadRecord(path, 1, &record, sizeof record);
}
FileResult ReadDataFile(const std::string& path, SolidSetRecord& record) {
  return ReadRecord(path, 1, &record, sizeof record);
}
FileResult WriteDataFile(const std::string& path, const CenterPivotRecord& record) {
  return WriteRecord(path, 1, &record, sizeof record);
}
FileResult WriteDataFile(const std::string& path, const SolidSetRecord& record) {
  return WriteRecord(path, 1, &record, sizeof record);
}

void CopyRecord(CenterPivotRecord& to, const CenterPivotRecord& from) {
  std::memcpy(&to, &from, sizeof to);
}
void CopyRecord(SolidSetRecord& to, const SolidSetRecord& from) {
  std::memcpy(&to, &from, sizeof to);
}

}  // namespace kodra
