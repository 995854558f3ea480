#pragma once
// Whole-file reads and writes that never leave a file half done: a read
// takes a regular file of one exact length or nothing, and never creates,
// truncates or waits on anything; a write replaces the target in one rename.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace record {

struct ExactRead {
  enum class Outcome { Read, WrongLength, CannotOpen } outcome;
  std::string bytes;   // the file's bytes when Read
  std::string reason;  // the system's reason when CannotOpen
};

// Reads the file at path when it is a regular file of exactly length bytes.
// Anything else that can be opened (a folder, a FIFO, a device) or cannot be
// opened at all is CannotOpen; a regular file of another length, also one
// that changes length while it is read, is WrongLength.
ExactRead ReadExactLength(const std::string& path, size_t length);

// Reads a regular file from its start to its end, or to its first most
// bytes where it is longer; files the system sizes as empty (those of
// /proc) are read to their end all the same. Nothing when it is not a
// regular file, cannot be opened or a read fails; a FIFO put in its place
// is never waited on.
std::optional<std::string> ReadUpTo(const std::string& path, size_t most);

struct WriteResult {
  bool ok;
  std::string reason;  // the system's reason when not ok
};

// Makes the file at path hold exactly bytes: writes a temporary file in the
// same folder, flushes it to disk and renames it over the target. On failure
// the target is as it was and no temporary file is left. An existing target
// that the user may not write is refused ("Permission denied"); one that is
// replaced keeps its permission bits (and its owner and group, where
// allowed); a symbolic link keeps pointing at the file it named.
WriteResult ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace record
