#pragma once
// Record files: record n of a file of record length L lies in bytes
// (n - 1) * L to n * L - 1, with no header. Every call opens the file for one
// operation and closes it again, and tells its caller how it went.

#include <cstddef>
#include <string>

namespace kodra {

enum class FileError {
  None,
  Missing,        // no such file
  NotAFile,       // a folder (or other non-file) is in the way
  OpenFailed,     // exists but cannot be opened
  TooShort,       // shorter than the record that was asked for
  WriteFailed,    // opened, but the bytes did not all reach the disk
  NothingWritten  // the caller had no file to write (no name, or no file type)
};

struct FileResult {
  FileError Error = FileError::None;
  std::string Path;

  bool Ok() const { return Error == FileError::None; }
  // One line for the user: what went wrong with which file.
  std::string Describe() const;
};

// Reads record `recordNumber` (1-based) into `data`. On any failure `data` is
// left exactly as it was.
FileResult ReadRecord(const std::string& path, std::size_t recordNumber, void* data,
                      std::size_t length);

// Like ReadRecord, but a record the file holds only in part is read as far
// as it goes; `bytesRead` tells how far. A file that lacks the record
// altogether still gives TooShort.
FileResult ReadRecordPart(const std::string& path, std::size_t recordNumber, void* data,
                          std::size_t length, std::size_t& bytesRead);

// Writes record `recordNumber` in place, creating the file when it is
// missing. Every other byte of an existing file stays as it was.
FileResult WriteRecord(const std::string& path, std::size_t recordNumber, const void* data,
                       std::size_t length);

}  // namespace kodra
