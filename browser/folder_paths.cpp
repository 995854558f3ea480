#include "browser/folder_paths.h"

#include <QDir>

#include "platform/services.h"

namespace browser {

QString LastPathPart(const QString& path) {
  const qsizetype last = path.lastIndexOf(kSeparator);
  return last < 0 ? path : path.mid(last + 1);
}

bool EndsInSeparator(const QString& path) { return path.endsWith(kSeparator); }

QString JoinPath(const QString& folder, const QString& name) {
  return EndsInSeparator(folder) ? folder + name : folder + kSeparator + name;
}

QString ResolvePath(const QString& path) {
  QString absolute = path.startsWith(kSeparator) ? path : platform::CurrentFolder() + kSeparator + path;
  QString clean = QDir::cleanPath(absolute);
  // cleanPath keeps a ".." that climbs above the root.
  while (clean.startsWith(QStringLiteral("/.."))) {
    clean = QDir::cleanPath(clean.mid(3).prepend(kSeparator));
  }
  return clean;
}

}  // namespace browser
