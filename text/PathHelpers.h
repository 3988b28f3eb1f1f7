#pragma once
// Path tests. Both "\" and "/" separate, on every platform: data folders
// typed on Windows keep working, and Linux paths work as they are.

#include <string>
#include <string_view>

namespace kodra {

// True for an existing regular file that is not hidden (on Linux: its name
// does not begin with "."). False for an empty path, a path ending in a
// separator, or a folder. The path is not trimmed.
bool FileExists(std::string_view path);

// True for an existing folder (with or without a trailing separator) or file.
bool DirExists(std::string_view path);

// The text after the last separator; empty when there is none.
std::string GetFileName(std::string_view path);

}  // namespace kodra
