#pragma once
// Output files are written whole or not at all: the bytes go to a new
// temporary file in the same folder, which is then renamed over the target.
// A failure leaves the target as it was and removes the temporary file.
// A device or a pipe standing at the target's name is written into instead,
// never replaced.

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace kodra::cli {

// Empty on success, else the reason in words (no path in front).
std::string WriteFileWhole(const std::string& path, std::string_view bytes);

// What makes a file itself whatever name it is reached by (device and
// inode); nothing when no file stands at `path`.
struct FileIdentity {
  unsigned long long Device = 0;
  unsigned long long Inode = 0;
  auto operator<=>(const FileIdentity&) const = default;
};
std::optional<FileIdentity> IdentityOf(const std::string& path);

}  // namespace kodra::cli
