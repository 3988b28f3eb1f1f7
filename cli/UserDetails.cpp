#include "cli/UserDetails.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#include "app/UserSettings.h"
#include "records/RecordFile.h"

namespace kodra::cli {

namespace {

void SetBlank(UserRecord& user) {
  std::memset(&user, 0, sizeof user);
  // Blank-padded like a record the settings window has written.
  std::memset(&user, ' ', offsetof(UserRecord, SettingsComplete));
}

}  // namespace

UserDetails LoadUserDetails(const std::optional<std::string>& userFile,
                            const std::string& programDir) {
  UserDetails details;
  SetBlank(details.User);
  std::string path;
  if (userFile) {
    path = *userFile;
  } else {
    if (programDir.empty()) return details;
    path = UserFilePath(programDir);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return details;
  }
  UserRecord read;
  std::memset(&read, 0, sizeof read);
  std::size_t got = 0;
  FileResult r = ReadRecordPart(path, 1, &read, sizeof read, got);
  if (r.Error == FileError::TooShort) r.Error = FileError::None;  // empty: a zero record
  if (!r.Ok()) {
    details.Error = path + ": user details: " + r.Reason();
    return details;
  }
  details.User = read;
  details.Path = path;
  return details;
}

}  // namespace kodra::cli
