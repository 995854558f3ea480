#include "browser/folder_scan.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>
#include <vector>

#include "browser/folder_paths.h"
#include "browser/name_order.h"
#include "platform/system_path.h"

namespace browser {

namespace {

// Iterative wildcard match, one backtrack point per "*"; the pattern comes
// case-folded, the name's characters are folded as they are compared.
bool MatchFolded(QStringView name, QStringView pattern) {
  qsizetype n = 0, p = 0, starP = -1, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == name[n].toCaseFolded())) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == u'*') {
      starP = p++;
      starN = n;
    } else if (starP >= 0) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == u'*') ++p;
  return p == pattern.size();
}

QString Reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

enum class Kind { Folder, File, Other };

Kind KindOf(int dirFd, const dirent& entry) {
  switch (entry.d_type) {
    case DT_DIR: return Kind::Folder;
    case DT_REG: return Kind::File;
    case DT_LNK:
    case DT_UNKNOWN: break;
    default: return Kind::Other;
  }
  struct stat st;
  if (::fstatat(dirFd, entry.d_name, &st, 0) != 0) return Kind::Other;  // a broken link
  if (S_ISDIR(st.st_mode)) return Kind::Folder;
  return S_ISREG(st.st_mode) ? Kind::File : Kind::Other;
}

}  // namespace

bool MatchesPattern(const QString& name, const QString& pattern) {
  return MatchFolded(name, pattern.toCaseFolded());
}

FolderScan ScanFolder(const QString& folder, const QStringList& patterns) {
  FolderScan scan;
  const QByteArray encoded = platform::PathToSystem(folder);
  const int fd = ::open(encoded.constData(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    scan.reason = Reason(errno);
    return scan;
  }
  DIR* dir = ::fdopendir(fd);
  if (dir == nullptr) {
    scan.reason = Reason(errno);
    ::close(fd);
    return scan;
  }

  std::vector<QString> folded;
  folded.reserve(patterns.size());
  for (const QString& pattern : patterns) folded.push_back(pattern.toCaseFolded());

  QStringList folderNames;
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(dir);
    if (entry == nullptr) break;
    if (entry->d_name[0] == '.') continue;
    const Kind kind = KindOf(fd, *entry);
    if (kind == Kind::Other) continue;
    QString name = QFile::decodeName(entry->d_name);
    if (kind == Kind::Folder) {
      folderNames.push_back(std::move(name));
      continue;
    }
    for (const QString& pattern : folded) {
      if (MatchFolded(name, pattern)) {
        scan.contents.files.push_back(std::move(name));
        break;
      }
    }
  }
  const int readError = errno;
  ::closedir(dir);
  if (readError != 0) {
    scan.reason = Reason(readError);
    scan.contents = {};
    return scan;
  }

  SortFolderNames(folderNames);
  scan.contents.subFolders.reserve(folderNames.size());
  for (const QString& name : folderNames) scan.contents.subFolders.push_back(JoinPath(folder, name));
  SortFileNames(scan.contents.files);
  scan.ok = true;
  return scan;
}

}  // namespace browser
