#include "browser/folder_model.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "browser/folder_paths.h"
#include "platform/system_path.h"

namespace browser {

bool CanEnterFolder(const QString& path, QString* reason) {
  const QByteArray encoded = platform::PathToSystem(path);
  const int fd = ::open(encoded.constData(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
  int error = fd < 0 ? errno : 0;
  if (fd >= 0) {
    // Listing a folder makes it the current one, which needs search access.
    if (::faccessat(fd, ".", X_OK, AT_EACCESS) != 0) error = errno;
    ::close(fd);
  }
  if (error != 0 && reason) *reason = QString::fromLocal8Bit(std::strerror(error));
  return error == 0;
}

FolderModel::FolderModel(const QString& startFolder) : path_(ResolvePath(startFolder)) {}

bool FolderModel::SetPath(const QString& target, QString* reason) {
  const QString resolved = ResolvePath(target);
  if (!CanEnterFolder(resolved, reason)) return false;
  if (resolved == path_) return true;
  path_ = resolved;
  if (Change) Change();
  return true;
}

}  // namespace browser
