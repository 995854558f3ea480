#include "browser/drive_model.h"

#include <algorithm>

#include "browser/folder_paths.h"
#include "browser/name_order.h"

namespace browser {

namespace {

bool Holds(const QString& mountPoint, const QString& path) {
  return mountPoint == u"/" || path == mountPoint || path.startsWith(mountPoint + kSeparator);
}

// Root first, then as folders are ordered.
bool ListedBefore(const platform::Drive& a, const platform::Drive& b) {
  if ((a.root == u"/") != (b.root == u"/")) return a.root == u"/";
  return FolderNameLess(a.root, b.root);
}

}  // namespace

DriveModel::DriveModel(const QString& startFolder) {
  Reload();
  const QString folder = ResolvePath(startFolder);
  chosen_ = DriveOf(folder);
  currentFolders_[chosen_] = folder;
}

void DriveModel::Reload() {
  drives_ = platform::Drives();
  std::stable_sort(drives_.begin(), drives_.end(), ListedBefore);
}

QString DriveModel::DriveText() const {
  for (const platform::Drive& drive : drives_) {
    if (drive.root == chosen_) return drive.Text();
  }
  return chosen_;
}

bool DriveModel::SetDrive(const QString& text) {
  const std::optional<platform::Drive> drive = platform::FindDrive(drives_, text);
  if (!drive) return false;
  Choose(drive->root);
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
  for (const platform::Drive& drive : drives_) {
    if (drive.root.size() > best.size() && Holds(drive.root, path)) best = drive.root;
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
