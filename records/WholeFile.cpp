#include "records/WholeFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace kodra {

namespace fs = std::filesystem;

namespace {

// As much of the target's name as leaves room for the rest of the
// temporary name within the 255 bytes a file name may have.
constexpr std::size_t TemporaryNameKeeps = 200;
// As many links as the system itself follows before it gives up.
constexpr int MaxLinks = 40;

std::atomic<int> writesBeforeFailure{0};

// True for the one write a test asked to fail.
bool FailsForTesting() {
  int n = writesBeforeFailure.load();
  while (n > 0) {
    if (writesBeforeFailure.compare_exchange_weak(n, n - 1)) return n == 1;
  }
  return false;
}

// Writes `bytes` to `f`; on a simulated full disk only half of them get
// there, as on a real one.
bool WriteAll(std::FILE* f, std::string_view bytes) {
  if (FailsForTesting()) {
    std::fwrite(bytes.data(), 1, bytes.size() / 2, f);
    errno = ENOSPC;
    return false;
  }
  return std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
}

FileResult Failed(FileError error, const std::string& path, std::string detail) {
  return {error, path, std::move(detail)};
}

// The file a chain of symbolic links ends at (the path itself when it is
// no link); a link to nothing yet gives the name the file is to have.
fs::path FollowLinks(fs::path path) {
  for (int i = 0; i < MaxLinks; ++i) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec)) || ec) return path;
    const fs::path to = fs::read_symlink(path, ec);
    if (ec) return path;
    path = to.is_absolute() ? to : path.parent_path() / to;
  }
  return path;
}

std::string TemporaryName(const fs::path& target, int attempt) {
  static std::atomic<unsigned> counter{0};
  std::string base = target.filename().string();
  if (base.size() > TemporaryNameKeeps) base.resize(TemporaryNameKeeps);
  fs::path name = target;
  name.replace_filename("." + base + ".kodra-" + std::to_string(::getpid()) + "-" +
                        std::to_string(counter++) + "-" + std::to_string(attempt) + ".tmp");
  return name.string();
}

// A device or a pipe (/dev/null, /dev/stdout) has no content to keep
// whole: the bytes are written into it, and it is never replaced.
FileResult WriteInto(const std::string& path, std::string_view bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return Failed(FileError::OpenFailed, path, std::strerror(errno));
  bool ok = WriteAll(f, bytes);
  ok = std::fflush(f) == 0 && ok;
  const int writeErrno = errno;
  ok = std::fclose(f) == 0 && ok;
  if (!ok) return Failed(FileError::WriteFailed, path, std::strerror(writeErrno));
  return {FileError::None, path, {}};
}

}  // namespace

void FailNthWriteForTesting(int n) {
  writesBeforeFailure = n > 0 ? n : 0;
}

FileResult WriteFileWhole(const std::string& path, std::string_view bytes) {
  const fs::path target = FollowLinks(path);
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(target, ec);
  if (fs::is_symlink(status)) return Failed(FileError::OpenFailed, path, std::strerror(ELOOP));
  if (fs::is_directory(status)) return Failed(FileError::NotAFile, path, {});
  if (fs::exists(status) && !fs::is_regular_file(status)) return WriteInto(path, bytes);

  // The new file gets the permissions of the one it replaces.
  struct stat old {};
  const bool replaces = fs::is_regular_file(status) && ::stat(target.c_str(), &old) == 0;

  std::string temp;
  std::FILE* f = nullptr;
  for (int attempt = 0; attempt < 5 && !f; ++attempt) {
    temp = TemporaryName(target, attempt);
    f = std::fopen(temp.c_str(), "wbx");  // never reuses an existing name
    if (!f && errno != EEXIST) break;
  }
  if (!f) return Failed(FileError::CreateFailed, path, std::strerror(errno));

  bool ok = WriteAll(f, bytes);
  ok = std::fflush(f) == 0 && ok;
  if (ok && replaces) ok = ::fchmod(::fileno(f), old.st_mode & 07777) == 0;
  ok = ok && ::fsync(::fileno(f)) == 0;
  const int writeErrno = errno;
  ok = std::fclose(f) == 0 && ok;
  if (!ok) {
    fs::remove(temp, ec);
    return Failed(FileError::WriteFailed, path, std::strerror(writeErrno));
  }
  fs::rename(temp, target, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    return Failed(FileError::ReplaceFailed, path, ec.message());
  }
  return {FileError::None, path, {}};
}

}  // namespace kodra
