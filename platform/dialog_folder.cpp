#include "platform/dialog_folder.h"

#include <QFileInfo>

#include "platform/system_path.h"

namespace platform {
namespace {
// The system's own link to the process's current folder.
const QString kCurrentFolderLink = QStringLiteral("/proc/self/cwd");
}  // namespace

DialogFolder::DialogFolder(QString currentFolder)
    : folder_(std::move(currentFolder)), forDialog_(folder_) {
  if (ShownPath(folder_) != folder_ && QFileInfo(kCurrentFolderLink).isDir()) {
    forDialog_ = kCurrentFolderLink;
  }
}

QString DialogFolder::FromDialog(const QString& chosen) const {
  if (forDialog_ == folder_) return chosen;
  if (chosen == forDialog_) return folder_;
  if (!chosen.startsWith(forDialog_ + QChar('/'))) return chosen;  // another folder
  const QString rest = chosen.mid(forDialog_.size());
  return folder_.endsWith(QChar('/')) ? folder_ + rest.mid(1) : folder_ + rest;
}

}  // namespace platform
