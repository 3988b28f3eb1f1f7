#pragma once
// Files are written whole or not at all: the bytes go to a new temporary
// file in the same folder, which is flushed to the disk and then renamed
// over the target. A failure leaves the target as it was and removes the
// temporary file. The new file keeps the old one's permissions; a symbolic
// link keeps pointing at the file, which gets the new content; a device or
// a pipe standing at the name is written into instead, never replaced.

#include <cstdio>
#include <string>
#include <string_view>

#include "records/RecordFile.h"

namespace kodra {

FileResult WriteFileWhole(const std::string& path, std::string_view bytes);

// WriteFileWhole in steps, for a file written in pieces as they are made,
// or for many files that share one flush to the disk: Open, Write as often
// as needed, Close, then Place gives the file its name. Until Place the
// target is as it was; a writer dropped before Place removes its temporary
// file.
class WholeFileWriter {
 public:
  WholeFileWriter() = default;
  WholeFileWriter(WholeFileWriter&& other) noexcept;
  WholeFileWriter& operator=(WholeFileWriter&& other) noexcept;
  WholeFileWriter(const WholeFileWriter&) = delete;
  WholeFileWriter& operator=(const WholeFileWriter&) = delete;
  ~WholeFileWriter();

  FileResult Open(const std::string& path);
  // After a failure the rest is not written; Close says what happened.
  void Write(std::string_view bytes);
  // Ends the writing. With `flush` false the bytes are not flushed to the
  // disk: the caller flushes the whole file system (FlushFileSystem)
  // before it places the file, so that a crash can never leave a part of
  // the file under its name.
  FileResult Close(bool flush = true);
  FileResult Place();

 private:
  void Discard();

  std::string path_;    // as the caller named it
  std::string target_;  // the file the name leads to, links followed
  std::string temp_;    // empty when writing into a device or pipe
  std::FILE* file_ = nullptr;
  bool failed_ = false;
  int errno_ = 0;
  bool replaces_ = false;
  unsigned mode_ = 0;
  bool closed_ = false;
};

// Flushes to the disk everything written on the file system that holds
// `folder` (one flush for many files closed without their own).
FileResult FlushFileSystem(const std::string& folder);

// For tests: the `n`th file write from now (1 is the next one) fails as it
// would on a full disk, in every writer of the program; 0 turns it off.
void FailNthWriteForTesting(int n);

}  // namespace kodra
