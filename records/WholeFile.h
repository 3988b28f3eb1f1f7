#pragma once
// Files are written whole or not at all: the bytes go to a new temporary
// file in the same folder, which is flushed to the disk and then renamed
// over the target. A failure leaves the target as it was and removes the
// temporary file. The new file keeps the old one's permissions; a symbolic
// link keeps pointing at the file, which gets the new content; a device or
// a pipe standing at the name is written into instead, never replaced.

#include <string>
#include <string_view>

#include "records/RecordFile.h"

namespace kodra {

FileResult WriteFileWhole(const std::string& path, std::string_view bytes);

// For tests: the `n`th file write from now (1 is the next one) fails as it
// would on a full disk, in every writer of the program; 0 turns it off.
void FailNthWriteForTesting(int n);

}  // namespace kodra
