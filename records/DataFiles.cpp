#include "records/DataFiles.h"

#include <cctype>
#include <cstring>

namespace kodra {
namespace {

bool HasExtension(std::string_view path, std::string_view extension) {
  if (path.size() < extension.size() + 1) return false;
  const std::size_t start = path.size() - extension.size();
  if (path[start - 1] != '.') return false;
  for (std::size_t i = 0; i < extension.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(path[start + i])) != extension[i]) return false;
  }
  return true;
}

}  // namespace

TestType TestTypeOfFile(std::string_view path) {
  if (HasExtension(path, CenterPivotExtension)) return TestType::CenterPivot;
  if (HasExtension(path, SolidSetExtension)) return TestType::SolidSet;
  return TestType::None;
}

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
