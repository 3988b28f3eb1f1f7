#pragma once
// The user's details printed in the report headers: from --user FILE, else
// from user.usr in the program's folder when it is there, else blank. The
// file is only read; a short one is read as far as it goes, as the program
// itself does.

#include <optional>
#include <string>

#include "records/UserRecord.h"

namespace kodra::cli {

struct UserDetails {
  UserRecord User{};
  std::string Path;   // the file read; empty when the details are blank
  std::string Error;  // a complete line for the user; empty when all went well
  bool Ok() const { return Error.empty(); }
};

UserDetails LoadUserDetails(const std::optional<std::string>& userFile,
                            const std::string& programDir);

}  // namespace kodra::cli
