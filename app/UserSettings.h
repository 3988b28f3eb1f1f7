#pragma once
// user.usr: the details of the person who runs the tests, printed in the
// report headers, and the folder the file dialogs offer first.

#include <string>

#include "app/Expected.h"
#include "app/MessageBox.h"
#include "records/RecordFile.h"
#include "records/UserRecord.h"

namespace kodra {

std::string UserFilePath(const std::string& programDir);

// The folder a first start offers the file dialogs: the program's folder
// when it fits the 50 characters of DefaultDirectory, else the user's home
// folder when that fits, else nothing (the dialogs then start where the
// platform puts them). A folder cut to 50 characters would name a folder
// that does not exist.
std::string DefaultDataFolder(const std::string& programDir, const std::string& homeDir);

// Six blank details, DefaultDataFolder (with $HOME) as the default folder,
// SettingsComplete 0.
void SetDefaultUserSettings(UserRecord& user, const std::string& programDir);

// Reads user.usr, creating it with the defaults when it is missing, and
// writes it back (a short file is brought to its full 352 bytes). The
// result is not Ok when the file cannot be created or written: `user` then
// still holds usable settings (the defaults, or what could be read), and
// the caller tells the user once that they cannot be saved.
FileResult LoadUserSettings(const std::string& programDir, UserRecord& user);

FileResult SaveUserSettings(const std::string& programDir, const UserRecord& user);

// Reads the user record of the file at `path` and never writes to it: a
// file shorter than the record is read as far as it goes (the rest of the
// record zero bytes, so an empty file gives a record of zeros). A missing
// file, a folder or a file that cannot be read is the failure.
Expected<UserRecord, FileResult> ReadUserFile(const std::string& path);

// True when the details are complete; otherwise shows "User Settings Error"
// listing what is missing and returns false.
bool CheckUserSettings(const UserRecord& user, const MessageFn& show);

}  // namespace kodra
