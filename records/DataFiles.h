#pragma once
// The test data files: one record, record 1, and nothing else.

#include <string>
#include <string_view>

#include "records/CenterPivotRecord.h"
#include "records/RecordFile.h"
#include "records/SolidSetRecord.h"
#include "records/TestType.h"

namespace kodra {

inline constexpr const char* CenterPivotExtension = "cpd";
inline constexpr const char* SolidSetExtension = "ssd";

// The type a file's name says: ".cpd" a center pivot test, ".ssd" a solid
// set test, in any case; None for any other name.
TestType TestTypeOfFile(std::string_view path);

// A file shorter than the record is not read: the record stays as it was.
FileResult ReadDataFile(const std::string& path, CenterPivotRecord& record);
FileResult ReadDataFile(const std::string& path, SolidSetRecord& record);

// Writes the record as the first bytes of the file (created when missing);
// whatever a longer file holds after it is kept.
FileResult WriteDataFile(const std::string& path, const CenterPivotRecord& record);
FileResult WriteDataFile(const std::string& path, const SolidSetRecord& record);

// Byte-for-byte copy between the working record and the edit copy.
void CopyRecord(CenterPivotRecord& to, const CenterPivotRecord& from);
void CopyRecord(SolidSetRecord& to, const SolidSetRecord& from);

}  // namespace kodra
