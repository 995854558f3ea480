#pragma once
// The orders in which the browser lists names.

#include <QString>
#include <QStringList>

namespace browser {

// Item files: alphabetical with letter case ignored; names equal but for
// letter case keep a fixed order.
bool FileNameLess(const QString& a, const QString& b);
void SortFileNames(QStringList& names);

// Folders as a file manager shows them: letter case ignored and runs of
// digits compared by their value, so "Act 2" comes before "Act 10".
bool FolderNameLess(const QString& a, const QString& b);
void SortFolderNames(QStringList& names);

}  // namespace browser
