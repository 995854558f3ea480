#pragma once
// The drive model: the platform's drive list in the order of a file
// manager, the chosen drive, and the folder last listed under each drive.

#include <QString>
#include <functional>
#include <map>
#include <vector>

#include "platform/drives.h"

namespace browser {

class DriveModel {
 public:
  // Reads the volumes and chooses the drive that holds the starting folder,
  // which becomes that drive's current folder.
  explicit DriveModel(const QString& startFolder);

  // Reads the volumes again; the chosen drive and each drive's current
  // folder stay.
  void Reload();

  // Root first, then by mount point as folders are ordered ("/mnt/b2"
  // before "/mnt/b10").
  const std::vector<platform::Drive>& Drives() const { return drives_; }

  // The chosen drive's entry text and its mount point.
  QString DriveText() const;
  const QString& DriveMountPoint() const { return chosen_; }

  // Chooses the drive whose entry text equals the given text with letter
  // case ignored (an exact match first). False, with nothing changed, when
  // no entry has that text. Raises Change, nested, when the drive changes.
  bool SetDrive(const QString& text);
  // Chooses the drive that holds the folder; raises Change as above.
  void SetDriveOf(const QString& folder);

  // The mount point of the drive that holds the path.
  QString DriveOf(const QString& path) const;

  // The folder last listed under the chosen drive; the drive's own root
  // when none was.
  QString CurrentFolder() const;
  // Records a listed folder as the current folder of its drive.
  void SetCurrentFolder(const QString& folder);

  std::function<void()> Change;

 private:
  void Choose(const QString& mountPoint);

  std::vector<platform::Drive> drives_;
  QString chosen_;
  std::map<QString, QString> currentFolders_;  // by mount point
};

}  // namespace browser
