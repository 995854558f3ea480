#include "browser/folder_scan.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "browser/name_order.h"
#include "platform/ascii_text.h"
#include "platform/system_path.h"

namespace browser {

namespace {

// A character of a name as a number, in text or in bytes; folded as the
// patterns are.
char16_t Code(QChar c) { return c.unicode(); }
char16_t Code(char c) { return static_cast<unsigned char>(c); }
char16_t FoldedChar(QChar c) { return c.toCaseFolded().unicode(); }
char16_t FoldedByte(char c) { return platform::AsciiLower(c); }

// Iterative wildcard match, one backtrack point per "*"; the pattern comes
// case-folded, the name's characters are folded as they are compared.
template <class Name, class Pattern, class Fold>
bool MatchFolded(const Name& name, const Pattern& pattern, Fold fold) {
  size_t n = 0, p = 0, starN = 0;
  ptrdiff_t starP = -1;
  const size_t nameSize = static_cast<size_t>(name.size()), patternSize = static_cast<size_t>(pattern.size());
  while (n < nameSize) {
    if (p < patternSize && (Code(pattern[p]) == u'?' || Code(pattern[p]) == fold(name[n]))) {
      ++n;
      ++p;
    } else if (p < patternSize && Code(pattern[p]) == u'*') {
      starP = static_cast<ptrdiff_t>(p++);
      starN = n;
    } else if (starP >= 0) {
      p = static_cast<size_t>(starP) + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < patternSize && Code(pattern[p]) == u'*') ++p;
  return p == patternSize;
}

// The patterns, folded once: as text for names that are not plain ASCII,
// and as bytes for the plain ASCII names, which are matched byte by byte
// without being turned into text.
class Patterns {
 public:
  explicit Patterns(const QStringList& patterns) {
    for (const QString& pattern : patterns) {
      const QString folded = pattern.toCaseFolded();
      texts_.push_back(folded);
      const bool ascii = std::all_of(folded.begin(), folded.end(), [](QChar c) { return c.unicode() < 0x80; });
      if (ascii) bytes_.push_back(folded.toStdString());
    }
    allAscii_ = bytes_.size() == texts_.size();
  }

  bool Match(std::string_view name) const {
    if (allAscii_ && platform::IsAscii(name)) {
      for (const std::string& pattern : bytes_) {
        if (MatchFolded(name, pattern, FoldedByte)) return true;
      }
      return false;
    }
    const QString text = platform::PathFromSystem(name.data(), static_cast<qsizetype>(name.size()));
    for (const QString& pattern : texts_) {
      if (MatchFolded(QStringView(text), QStringView(pattern), FoldedChar)) return true;
    }
    return false;
  }

 private:
  std::vector<QString> texts_;
  std::vector<std::string> bytes_;
  bool allAscii_ = true;
};

// strerror's text, without strerror's shared buffer.
QString Reason(int error) {
  char buffer[256];
  return QString::fromLocal8Bit(::strerror_r(error, buffer, sizeof buffer));
}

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
  return MatchFolded(QStringView(name), QStringView(pattern.toCaseFolded()), FoldedChar);
}

FolderScan ScanFolder(const QString& folder, const QStringList& patterns) {
  FolderScan scan;
  const QByteArray path = platform::PathToSystem(folder);
  const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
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

  const Patterns matcher(patterns);
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(dir);
    if (entry == nullptr) break;
    if (entry->d_name[0] == '.') continue;
    const Kind kind = KindOf(fd, *entry);
    if (kind == Kind::Other) continue;
    const std::string_view name(entry->d_name);
    if (kind == Kind::Folder) {
      scan.folders.Append(name);
    } else if (matcher.Match(name)) {
      scan.files.Append(name);
    }
  }
  const int readError = errno;
  ::closedir(dir);
  if (readError != 0) {
    scan.reason = Reason(readError);
    scan.folders = {};
    scan.files = {};
    return scan;
  }

  SortNames(scan.folders, NameOrder::Natural);
  SortNames(scan.files, NameOrder::Alphabetical);
  scan.ok = true;
  return scan;
}

}  // namespace browser
