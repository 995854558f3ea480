#pragma once
// One pass over a folder: its sub-folders and the files that match the
// browser's search patterns.

#include <QString>
#include <QStringList>

namespace browser {

// The patterns of the file search, matched with letter case ignored.
inline const QStringList kItemFilePatterns{QStringLiteral("*.itm"), QStringLiteral("*.zif")};

// A wildcard pattern: "*" stands for any run of characters, "?" for one.
bool MatchesPattern(const QString& name, const QString& pattern);

struct FolderContents {
  QStringList subFolders;  // full paths, sorted as a file manager shows them
  QStringList files;       // bare names, one alphabetical run, case ignored
};

struct FolderScan {
  bool ok = false;
  QString reason;  // the system's reason when not ok
  FolderContents contents;
};

// Reads the folder once. Names that begin with "." are hidden and left out;
// a symbolic link counts as what it points to. Files are regular files whose
// name matches one of the patterns. Fails when the folder cannot be opened or
// read to its end; it never waits on a FIFO or device inside the folder.
FolderScan ScanFolder(const QString& folder, const QStringList& patterns = kItemFilePatterns);

}  // namespace browser
