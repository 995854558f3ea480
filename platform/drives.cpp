#include "platform/drives.h"

#include "platform/mount_table.h"

namespace platform {

namespace {
QString EntryText(const QString& root, const QString& label) {
  return label.isEmpty() ? root : root + QStringLiteral(" [") + label + u']';
}
}  // namespace

QString Drive::Text() const { return EntryText(root, label); }

QString Drive::ListedText() const { return EntryText(root, label.toUpper()); }

std::vector<Drive> ParseDrives(std::string_view mountInfo, const VolumeLabels& labels) {
  std::vector<Drive> drives;
  for (const Mount& mount : BrowsableMounts(mountInfo)) {
    drives.push_back({mount.mountPoint, LabelOf(mount.source, labels)});
  }
  return drives;
}

std::vector<Drive> Drives() { return ParseDrives(ReadMountTable(), ReadVolumeLabels()); }

std::optional<Drive> FindDrive(const std::vector<Drive>& drives, const QString& text) {
  // Two entries may differ in letter case alone: the exact one wins.
  for (const Drive& drive : drives) {
    if (drive.Text() == text || drive.ListedText() == text) return drive;
  }
  const QString wanted = text.trimmed();
  for (const Drive& drive : drives) {
    if (drive.Text().compare(wanted, Qt::CaseInsensitive) == 0) return drive;
  }
  return std::nullopt;
}

}  // namespace platform
