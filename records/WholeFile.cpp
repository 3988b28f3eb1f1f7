#include "records/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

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

}  // namespace

void FailNthWriteForTesting(int n) {
  writesBeforeFailure = n > 0 ? n : 0;
}

WholeFileWriter::WholeFileWriter(WholeFileWriter&& other) noexcept {
  *this = std::move(other);
}

WholeFileWriter& WholeFileWriter::operator=(WholeFileWriter&& other) noexcept {
  if (this != &other) {
    Discard();
    path_ = std::move(other.path_);
    target_ = std::move(other.target_);
    temp_ = std::move(other.temp_);
    file_ = std::exchange(other.file_, nullptr);
    failed_ = other.failed_;
    errno_ = other.errno_;
    replaces_ = other.replaces_;
    mode_ = other.mode_;
    closed_ = other.closed_;
    other.temp_.clear();
  }
  return *this;
}

WholeFileWriter::~WholeFileWriter() {
  Discard();
}

void WholeFileWriter::Discard() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  if (!temp_.empty()) {
    std::error_code ignored;
    fs::remove(temp_, ignored);
    temp_.clear();
  }
}

FileResult WholeFileWriter::Open(const std::string& path) {
  Discard();
  path_ = path;
  failed_ = false;
  closed_ = false;
  target_ = FollowLinks(path).string();
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(target_, ec);
  if (fs::is_symlink(status)) return Failed(FileError::OpenFailed, path, std::strerror(ELOOP));
  if (fs::is_directory(status)) return Failed(FileError::NotAFile, path, {});
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    // A device or a pipe (/dev/null, /dev/stdout) has no content to keep
    // whole: the bytes are written into it, and it is never replaced.
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) return Failed(FileError::OpenFailed, path, std::strerror(errno));
    return {FileError::None, path, {}};
  }

  // The new file gets the permissions of the one it replaces.
  struct stat old {};
  replaces_ = fs::is_regular_file(status) && ::stat(target_.c_str(), &old) == 0;
  mode_ = old.st_mode & 07777;

  for (int attempt = 0; attempt < 5 && !file_; ++attempt) {
    temp_ = TemporaryName(target_, attempt);
    file_ = std::fopen(temp_.c_str(), "wbx");  // never reuses an existing name
    if (!file_ && errno != EEXIST) break;
  }
  if (!file_) {
    const int openErrno = errno;
    temp_.clear();
    return Failed(FileError::CreateFailed, path, std::strerror(openErrno));
  }
  return {FileError::None, path, {}};
}

void WholeFileWriter::Write(std::string_view bytes) {
  if (!file_ || failed_ || bytes.empty()) return;
  if (!WriteAll(file_, bytes)) {
    failed_ = true;
    errno_ = errno;
  }
}

FileResult WholeFileWriter::Close(bool flush) {
  if (!file_) return Failed(FileError::WriteFailed, path_, {});
  bool ok = !failed_;
  int writeErrno = errno_;
  auto check = [&](bool done) {
    if (ok && !done) {
      ok = false;
      writeErrno = errno;
    }
  };
  check(std::fflush(file_) == 0);
  if (!temp_.empty()) {
    if (replaces_) check(::fchmod(::fileno(file_), mode_) == 0);
    if (flush) check(::fsync(::fileno(file_)) == 0);
  }
  check(std::fclose(file_) == 0);
  file_ = nullptr;
  if (!ok) {
    Discard();
    return Failed(FileError::WriteFailed, path_, std::strerror(writeErrno));
  }
  closed_ = true;
  return {FileError::None, path_, {}};
}

FileResult WholeFileWriter::Place() {
  if (!closed_) return Failed(FileError::WriteFailed, path_, {});
  if (temp_.empty()) return {FileError::None, path_, {}};  // written into a device
  std::error_code ec;
  fs::rename(temp_, target_, ec);
  if (ec) {
    Discard();
    return Failed(FileError::ReplaceFailed, path_, ec.message());
  }
  temp_.clear();
  return {FileError::None, path_, {}};
}

FileResult WriteFileWhole(const std::string& path, std::string_view bytes) {
  WholeFileWriter writer;
  if (FileResult r = writer.Open(path); !r.Ok()) return r;
  writer.Write(bytes);
  if (FileResult r = writer.Close(); !r.Ok()) return r;
  return writer.Place();
}

FileResult FlushFileSystem(const std::string& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Failed(FileError::WriteFailed, folder, std::strerror(errno));
  const bool ok = ::syncfs(fd) == 0;
  const int syncErrno = errno;
  ::close(fd);
  if (!ok) return Failed(FileError::WriteFailed, folder, std::strerror(syncErrno));
  return {FileError::None, folder, {}};
}

}  // namespace kodra
