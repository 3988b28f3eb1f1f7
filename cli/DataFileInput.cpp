#include "cli/DataFileInput.h"

#include <filesystem>
#include <system_error>

#include "records/DataFiles.h"

namespace kodra::cli {

std::string FullPath(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path full = std::filesystem::absolute(path, ec);
  return ec ? path : full.lexically_normal().string();
}

DataFileInput LoadDataFile(const std::string& path, TestType type) {
  DataFileInput input;
  input.Path = path;
  input.Type = type != TestType::None ? type : TestTypeOfFile(path);
  FileResult read;
  if (input.Type == TestType::CenterPivot) {
    auto record = std::make_unique_for_overwrite<CenterPivotRecord>();  // kept only when read whole
    read = ReadDataFile(path, *record);
    if (read.Ok()) input.CenterPivot = std::move(record);
  } else if (input.Type == TestType::SolidSet) {
    auto record = std::make_unique_for_overwrite<SolidSetRecord>();  // kept only when read whole
    read = ReadDataFile(path, *record);
    if (read.Ok()) input.SolidSet = std::move(record);
  } else {
    // A missing file or a folder is reported as such before its name.
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (status.type() == std::filesystem::file_type::not_found) {
      input.Error = FileResult{FileError::Missing, path}.Reason();
    } else if (status.type() == std::filesystem::file_type::directory) {
      input.Error = FileResult{FileError::NotAFile, path}.Reason();
    } else {
      input.Error = "unknown file type (the name must end in .cpd or .ssd, or give --type)";
    }
    return input;
  }
  if (!read.Ok()) input.Error = read.Reason();
  return input;
}

}  // namespace kodra::cli
