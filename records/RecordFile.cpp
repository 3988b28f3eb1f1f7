#include "records/RecordFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

namespace kodra {
namespace {

namespace fs = std::filesystem;

struct FileCloser {
  void operator()(std::FILE* f) const {
    if (f) std::fclose(f);
  }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Classifies what stands at `path` before it is opened.
FileError CheckPath(const std::string& path, bool mayBeMissing) {
  std::error_code ec;
  const fs::file_status status = fs::status(fs::path(path), ec);
  if (status.type() == fs::file_type::not_found) {
    return mayBeMissing ? FileError::None : FileError::Missing;
  }
  if (ec) return FileError::OpenFailed;
  if (status.type() != fs::file_type::regular) return FileError::NotAFile;
  return FileError::None;
}

bool SeekTo(std::FILE* f, std::size_t offset) {
  return std::fseek(f, static_cast<long>(offset), SEEK_SET) == 0;
}

}  // namespace

std::string FileResult::Describe() const {
  switch (Error) {
    case FileError::None: return Path + ": done";
    case FileError::Missing: return Path + ": the file does not exist";
    case FileError::NotAFile: return Path + ": this is a folder, not a file";
    case FileError::OpenFailed: return Path + ": the file cannot be opened";
    case FileError::TooShort: return Path + ": the file is too short to hold a test record";
    case FileError::WriteFailed: return Path + ": the file cannot be written";
    case FileError::NothingWritten: return Path + ": no file to write to";
  }
  return Path;
}

namespace {

// Reads up to `length` bytes of record `recordNumber` into `buffer`.
FileError ReadInto(const std::string& path, std::size_t recordNumber, std::size_t length,
                   std::unique_ptr<char[]>& buffer, std::size_t& got) {
  got = 0;
  if (recordNumber == 0) return FileError::TooShort;
  if (FileError e = CheckPath(path, false); e != FileError::None) return e;
  FilePtr f(std::fopen(path.c_str(), "rb"));
  if (!f) return FileError::OpenFailed;
  if (!SeekTo(f.get(), (recordNumber - 1) * length)) return FileError::TooShort;
  buffer = std::make_unique_for_overwrite<char[]>(length);  // every byte used is read first
  got = std::fread(buffer.get(), 1, length, f.get());
  if (std::ferror(f.get())) return FileError::OpenFailed;
  return FileError::None;
}

}  // namespace

FileResult ReadRecordPart(const std::string& path, std::size_t recordNumber, void* data,
                          std::size_t length, std::size_t& bytesRead) {
  std::unique_ptr<char[]> buffer;
  bytesRead = 0;
  std::size_t got = 0;
  FileError e = ReadInto(path, recordNumber, length, buffer, got);
  if (e == FileError::None && got == 0) e = FileError::TooShort;
  if (e != FileError::None) return {e, path};
  std::memcpy(data, buffer.get(), got);
  bytesRead = got;
  return {FileError::None, path};
}

FileResult ReadRecord(const std::string& path, std::size_t recordNumber, void* data,
                      std::size_t length) {
  std::unique_ptr<char[]> buffer;
  std::size_t got = 0;
  FileError e = ReadInto(path, recordNumber, length, buffer, got);
  if (e == FileError::None && got < length) e = FileError::TooShort;
  if (e != FileError::None) return {e, path};
  std::memcpy(data, buffer.get(), length);
  return {FileError::None, path};
}

FileResult WriteRecord(const std::string& path, std::size_t recordNumber, const void* data,
                       std::size_t length) {
  if (path.empty()) return {FileError::NothingWritten, path};
  if (recordNumber == 0) return {FileError::WriteFailed, path};
  if (FileError e = CheckPath(path, true); e != FileError::None) return {e, path};
  // "r+b" keeps what the file holds beyond the record; "wb" only when it is new.
  FilePtr f(std::fopen(path.c_str(), "r+b"));
  if (!f && errno == ENOENT) f.reset(std::fopen(path.c_str(), "wb"));
  if (!f) return {FileError::OpenFailed, path};
  if (!SeekTo(f.get(), (recordNumber - 1) * length)) return {FileError::WriteFailed, path};
  if (std::fwrite(data, 1, length, f.get()) != length) return {FileError::WriteFailed, path};
  if (std::fflush(f.get()) != 0) return {FileError::WriteFailed, path};
  if (std::fclose(f.release()) != 0) return {FileError::WriteFailed, path};
  return {FileError::None, path};
}

}  // namespace kodra
