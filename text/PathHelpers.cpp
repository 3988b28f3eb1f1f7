#include "text/PathHelpers.h"

#include <filesystem>
#include <system_error>

namespace kodra {

namespace fs = std::filesystem;

namespace {

bool IsPathSeparator(char c) {
  return c == '\\' || c == '/';
}

}  // namespace

bool FileExists(std::string_view path) {
  if (path.empty() || IsPathSeparator(path.back())) return false;
  const auto sep = path.find_last_of("\\/");
  const std::string_view name = sep == std::string_view::npos ? path : path.substr(sep + 1);
  if (name.front() == '.') return false;  // hidden
  std::error_code ec;
  return fs::is_regular_file(fs::path(std::string(path)), ec);
}

bool DirExists(std::string_view path) {
  if (path.empty()) return false;
  // A trailing separator of either kind names the folder itself.
  while (path.size() > 1 && IsPathSeparator(path.back())) path.remove_suffix(1);
  std::error_code ec;
  return fs::exists(fs::path(std::string(path)), ec);
}

std::string GetFileName(std::string_view path) {
  const auto pos = path.find_last_of("\\/");
  if (pos == std::string_view::npos) return {};
  return std::string(path.substr(pos + 1));
}

}  // namespace kodra
