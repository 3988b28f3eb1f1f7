#include "cli/OutputFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace kodra::cli {

namespace fs = std::filesystem;

namespace {

// As much of the target's name as leaves room for the rest of the
// temporary name within the 255 bytes a file name may have.
constexpr std::size_t TemporaryNameKeeps = 200;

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
std::string WriteInto(const std::string& path, std::string_view bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return std::string("the file cannot be opened (") + std::strerror(errno) + ")";
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  ok = std::fflush(f) == 0 && ok;
  const int writeErrno = errno;
  ok = std::fclose(f) == 0 && ok;
  if (!ok) return std::string("the file cannot be written (") + std::strerror(writeErrno) + ")";
  return {};
}

}  // namespace

std::string WriteFileWhole(const std::string& path, std::string_view bytes) {
  const fs::path target(path);
  std::error_code ec;
  const fs::file_status status = fs::status(target, ec);  // through symbolic links
  if (fs::is_directory(status)) return "this is a folder, not a file";
  if (fs::exists(status) && !fs::is_regular_file(status)) return WriteInto(path, bytes);

  std::string temp;
  std::FILE* f = nullptr;
  for (int attempt = 0; attempt < 5 && !f; ++attempt) {
    temp = TemporaryName(target, attempt);
    f = std::fopen(temp.c_str(), "wbx");  // never reuses an existing name
    if (!f && errno != EEXIST) break;
  }
  if (!f) return std::string("the file cannot be created (") + std::strerror(errno) + ")";

  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  ok = std::fflush(f) == 0 && ok;
  ok = ::fsync(::fileno(f)) == 0 && ok;
  const int writeErrno = errno;
  ok = std::fclose(f) == 0 && ok;
  if (!ok) {
    fs::remove(temp, ec);
    return std::string("the file cannot be written (") + std::strerror(writeErrno) + ")";
  }
  fs::rename(temp, target, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    return "the file cannot be replaced (" + ec.message() + ")";
  }
  return {};
}

std::optional<FileIdentity> IdentityOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return FileIdentity{static_cast<unsigned long long>(st.st_dev),
                      static_cast<unsigned long long>(st.st_ino)};
}

}  // namespace kodra::cli
