#include "cli/UserDetails.h"

#include <filesystem>
#include <system_error>

#include "app/UserSettings.h"

namespace kodra::cli {

UserDetails LoadUserDetails(const std::optional<std::string>& userFile,
                            const std::string& programDir) {
  UserDetails details;
  SetDefaultUserSettings(details.User, "");  // blank, as the settings window writes it
  std::string path;
  if (userFile) {
    path = *userFile;
  } else {
    if (programDir.empty()) return details;
    path = UserFilePath(programDir);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return details;
  }
  const Expected<UserRecord, FileResult> read = ReadUserFile(path);
  if (!read) {
    details.Error = path + ": user details: " + read.Error().Reason();
    return details;
  }
  details.User = *read;
  details.Path = path;
  return details;
}

}  // namespace kodra::cli
