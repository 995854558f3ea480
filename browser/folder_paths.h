#pragma once
// Folder paths as the browser handles them: "/" separates the parts and the
// root "/" is the only folder whose path ends in it.

#include <QString>

namespace browser {

inline constexpr QChar kSeparator = u'/';

// The part after the last separator: the whole text without one, an empty
// text when the text ends in one.
QString LastPathPart(const QString& path);

// True for the root, the one folder at which ".." is not listed.
bool EndsInSeparator(const QString& path);

// The folder's path, one separator, the name.
QString JoinPath(const QString& folder, const QString& name);

// An absolute path without "." and ".." parts, doubled separators or a
// trailing separator (except the root); ".." at the root stays at the root.
QString ResolvePath(const QString& path);

}  // namespace browser
