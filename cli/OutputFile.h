#pragma once
// What the tool needs to know about its output files besides writing them
// (records/WholeFile.h writes them whole or not at all).

#include <compare>
#include <optional>
#include <string>

namespace kodra::cli {

// What makes a file itself whatever name it is reached by (device and
// inode); nothing when no file stands at `path`.
struct FileIdentity {
  unsigned long long Device = 0;
  unsigned long long Inode = 0;
  auto operator<=>(const FileIdentity&) const = default;
};
std::optional<FileIdentity> IdentityOf(const std::string& path);

}  // namespace kodra::cli
