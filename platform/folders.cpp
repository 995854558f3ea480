#include <QDir>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "platform/services.h"
#include "platform/system_path.h"

namespace platform {

QString CurrentFolder() {
  // The process's own current folder, as the system has it.
  std::string buffer(4096, '\0');
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return QDir::currentPath();
    buffer.resize(buffer.size() * 2);
  }
  return PathFromSystem(buffer.c_str());
}

bool ChangeFolder(const QString& path, QString* reason) {
  if (path.isEmpty()) {
    if (reason) *reason = QStringLiteral("no folder given");
    return false;
  }
  if (::chdir(PathToSystem(path).constData()) != 0) {
    if (reason) *reason = QString::fromLocal8Bit(std::strerror(errno));
    return false;
  }
  return true;
}

QString SettingsFolder() {
  // A relative XDG_CONFIG_HOME is invalid and ignored, as the XDG rules say.
  QString base = PathFromSystem(qgetenv("XDG_CONFIG_HOME"));
  if (!base.startsWith(QChar('/'))) {
    const QByteArray home = qgetenv("HOME");
    base = (home.isEmpty() ? QDir::homePath() : PathFromSystem(home)) + QStringLiteral("/.config");
  }
  return QDir::cleanPath(base + QStringLiteral("/quorvelin-item-editor"));
}

}  // namespace platform
