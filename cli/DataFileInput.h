#pragma once
// One data file named on the command line: its type, from the extension or
// --type, and its record, read without ever writing to the file.

#include <memory>
#include <optional>
#include <string>

#include "records/CenterPivotRecord.h"
#include "records/SolidSetRecord.h"

namespace kodra::cli {

enum class TestType { CenterPivot, SolidSet };

// "centerPivot" or "solidSet", as the program names the two types.
const char* TypeName(TestType type);

// ".cpd" is a center pivot test and ".ssd" a solid set test, in any case;
// `typeOverride` ("centerPivot" or "solidSet") wins over the extension.
// Nothing for any other extension.
std::optional<TestType> DetectType(const std::string& path,
                                   const std::optional<std::string>& typeOverride);

struct DataFileInput {
  std::string Path;  // as given on the command line
  std::optional<TestType> Type;
  std::unique_ptr<CenterPivotRecord> CenterPivot;  // set for a center pivot test
  std::unique_ptr<SolidSetRecord> SolidSet;        // set for a solid set test
  std::string Error;                               // why the file cannot be used
  bool Ok() const { return Error.empty(); }
};

// The absolute path of `path`, as the windows hold a file name.
std::string FullPath(const std::string& path);

// Detects the type and reads the record. On failure `Error` says why, in
// words for the user (no path in front).
DataFileInput LoadDataFile(const std::string& path, const std::optional<std::string>& typeOverride);

}  // namespace kodra::cli
