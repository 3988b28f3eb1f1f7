#pragma once
// Reading a file named on the command line (a data file, a user file) with
// as few system calls as it takes (open, fstat, pread, close), never
// waiting on a pipe and never writing.

#include <cstddef>
#include <string>

namespace kodra::cli {

struct InputRead {
  std::string Error;    // why the file cannot be used, in words for the user; empty when read
  std::size_t Got = 0;  // the bytes read into the buffer
  bool Ok() const { return Error.empty(); }
};

// Reads the first `size` bytes of the file into `data`. With `whole`, a
// file shorter than that is refused ("too short"); otherwise it is read as
// far as it goes. After a failure `data` may hold a part of the file.
InputRead ReadInputFile(const std::string& path, void* data, std::size_t size, bool whole);

// What stands at `path` when it is not a file that can be read: the same
// words as ReadInputFile, or empty for a regular file.
std::string NotAFileReason(const std::string& path);

}  // namespace kodra::cli
