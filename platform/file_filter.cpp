#include "platform/services.h"

namespace platform {

std::vector<FileFilter> ParseFileFilter(const QString& filter) {
  const QStringList parts = filter.split(QChar('|'));
  std::vector<FileFilter> entries;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    entries.push_back({parts[i].trimmed(), parts[i + 1].trimmed()});
  }
  return entries;
}

QString QtNameFilter(const FileFilter& entry) {
  QString patterns = entry.patterns;
  patterns.replace(QChar(';'), QChar(' '));
  patterns = patterns.simplified();
  // Qt reads the patterns from the last brackets of the name filter.
  if (entry.description.endsWith(QStringLiteral("(") + patterns + QStringLiteral(")"))) {
    return entry.description;
  }
  if (entry.description.isEmpty()) return patterns;
  return entry.description + QStringLiteral(" (") + patterns + QStringLiteral(")");
}

}  // namespace platform
