#include "cli/DataFileInput.h"

#include <filesystem>

#include "cli/InputFile.h"
#include "records/DataFiles.h"

namespace kodra::cli {

std::string FullPath(const std::string& path, const std::string& cwd) {
  const std::filesystem::path p(path);
  if (p.is_absolute() || cwd.empty()) return p.lexically_normal().string();
  return (std::filesystem::path(cwd) / p).lexically_normal().string();
}

namespace {

template <class Record>
std::unique_ptr<Record> ReadRecordOf(const std::string& path, std::string& error) {
  auto record = std::make_unique_for_overwrite<Record>();  // kept only when read whole
  InputRead read = ReadInputFile(path, record.get(), sizeof(Record), true);
  if (read.Ok()) return record;
  error = std::move(read.Error);
  return nullptr;
}

}  // namespace

DataFileInput LoadDataFile(const std::string& path, TestType type) {
  DataFileInput input;
  input.Path = path;
  input.Type = type != TestType::None ? type : TestTypeOfFile(path);
  if (input.Type == TestType::CenterPivot) {
    input.CenterPivot = ReadRecordOf<CenterPivotRecord>(path, input.Error);
  } else if (input.Type == TestType::SolidSet) {
    input.SolidSet = ReadRecordOf<SolidSetRecord>(path, input.Error);
  } else {
    // What stands at the name is told before its name.
    input.Error = NotAFileReason(path);
    if (input.Error.empty()) {
      input.Error = "unknown file type (the name must end in .cpd or .ssd, or give --type)";
    }
  }
  return input;
}

}  // namespace kodra::cli
