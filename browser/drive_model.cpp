#include "browser/drive_model.h"

#include <QFileInfo>

#include "browser/folder_paths.h"
#include "browser/mount_table.h"

namespace browser {

namespace {

bool Holds(const QString& mountPoint, const QString& path) {
  return mountPoint == u"/" || path == mountPoint || path.startsWith(mountPoint + kSeparator);
}

QString LabelOf(const Mount& mount, const VolumeLabels& labels) {
  if (!mount.source.startsWith(u'/')) return {};
  const QString device = QFileInfo(mount.source).canonicalFilePath();
  auto it = labels.find(device.isEmpty() ? mount.source : device);
  if (it == labels.end()) it = labels.find(mount.source);
  return it == labels.end() ? QString() : it->second;
}

}  // namespace

DriveModel::DriveModel(const QString& startFolder) {
  Reload();
  const QString folder = ResolvePath(startFolder);
  chosen_ = DriveOf(folder);
  currentFolders_[chosen_] = folder;
}

void DriveModel::Reload() {
  const VolumeLabels labels = ReadVolumeLabels();
  drives_.clear();
  for (const Mount& mount : BrowsableMounts(ReadMountTable())) {
    const QString label = LabelOf(mount, labels);
    QString text = mount.mountPoint;
    if (!label.isEmpty()) text += QStringLiteral(" [") + label + u']';
    drives_.push_back({mount.mountPoint, text});
  }
}

QString DriveModel::DriveText() const {
  for (const Drive& drive : drives_) {
    if (drive.mountPoint == chosen_) return drive.text;
  }
  return chosen_;
}

const Drive* DriveModel::FindByText(const QString& text) const {
  const Drive* folded = nullptr;
  for (const Drive& drive : drives_) {
    if (drive.text == text) return &drive;
    if (!folded && drive.text.compare(text, Qt::CaseInsensitive) == 0) folded = &drive;
  }
  return folded;
}

bool DriveModel::SetDrive(const QString& text) {
  const Drive* drive = FindByText(text);
  if (!drive) return false;
  Choose(drive->mountPoint);
  return true;
}

void DriveModel::SetDriveOf(const QString& folder) { Choose(DriveOf(ResolvePath(folder))); }

void DriveModel::Choose(const QString& mountPoint) {
  if (mountPoint == chosen_) return;
  chosen_ = mountPoint;
  if (Change) Change();
}

QString DriveModel::DriveOf(const QString& path) const {
  QString best = QStringLiteral("/");
  for (const Drive& drive : drives_) {
    if (drive.mountPoint.size() > best.size() && Holds(drive.mountPoint, path)) {
      best = drive.mountPoint;
    }
  }
  return best;
}

QString DriveModel::CurrentFolder() const {
  const auto it = currentFolders_.find(chosen_);
  return it == currentFolders_.end() ? chosen_ : it->second;
}

void DriveModel::SetCurrentFolder(const QString& folder) {
  currentFolders_[DriveOf(folder)] = folder;
}

}  // namespace browser
