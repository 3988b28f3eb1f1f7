#include "cli/DataFileInput.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "records/DataFiles.h"

namespace kodra::cli {

namespace {

bool EndsWithNoCase(const std::string& text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  const std::size_t start = text.size() - suffix.size();
  for (std::size_t i = 0; i < suffix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[start + i])) != suffix[i]) return false;
  }
  return true;
}

std::string Reason(FileError error) {
  switch (error) {
    case FileError::None: return {};
    case FileError::Missing: return "the file does not exist";
    case FileError::NotAFile: return "this is a folder, not a file";
    case FileError::OpenFailed: return "the file cannot be read";
    case FileError::TooShort: return "the file is too short to hold a test record";
    case FileError::WriteFailed:
    case FileError::NothingWritten: break;
  }
  return "the file cannot be read";
}

}  // namespace

std::string FullPath(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path full = std::filesystem::absolute(path, ec);
  return ec ? path : full.lexically_normal().string();
}

const char* TypeName(TestType type) {
  return type == TestType::CenterPivot ? "centerPivot" : "solidSet";
}

std::optional<TestType> DetectType(const std::string& path,
                                   const std::optional<std::string>& typeOverride) {
  if (typeOverride) {
    if (*typeOverride == "centerPivot") return TestType::CenterPivot;
    if (*typeOverride == "solidSet") return TestType::SolidSet;
  }
  if (EndsWithNoCase(path, ".cpd")) return TestType::CenterPivot;
  if (EndsWithNoCase(path, ".ssd")) return TestType::SolidSet;
  return std::nullopt;
}

DataFileInput LoadDataFile(const std::string& path,
                           const std::optional<std::string>& typeOverride) {
  DataFileInput input;
  input.Path = path;
  input.Type = DetectType(path, typeOverride);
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
      input.Error = Reason(FileError::Missing);
    } else if (status.type() == std::filesystem::file_type::directory) {
      input.Error = Reason(FileError::NotAFile);
    } else {
      input.Error = "unknown file type (the name must end in .cpd or .ssd, or give --type)";
    }
    return input;
  }
  input.Error = Reason(read.Error);
  return input;
}

}  // namespace kodra::cli
