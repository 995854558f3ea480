#pragma once
// One pass over a folder: its sub-folders and the files that match the
// browser's search patterns, each name as the system's bytes.

#include <QString>
#include <QStringList>

#include "platform/text_table.h"

namespace browser {

// The patterns of the file search, matched with letter case ignored.
inline const QStringList kItemFilePatterns{QStringLiteral("*.itm"), QStringLiteral("*.zif")};

// A wildcard pattern: "*" stands for any run of characters, "?" for one.
bool MatchesPattern(const QString& name, const QString& pattern);

struct FolderScan {
  bool ok = false;
  QString reason;              // the system's reason when not ok
  platform::TextTable folders;  // names of the sub-folders, as a file manager orders them
  platform::TextTable files;    // names of the files: one alphabetical run, case ignored
};

// Reads the folder once. Names that begin with "." are hidden and left out;
// a symbolic link counts as what it points to. Files are regular files whose
// name matches one of the patterns. Fails when the folder cannot be opened or
// read to its end; it never waits on a FIFO or device inside the folder.
// It touches nothing but its arguments, so it may run on a thread of its own.
FolderScan ScanFolder(const QString& folder, const QStringList& patterns = kItemFilePatterns);

}  // namespace browser
