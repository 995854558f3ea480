#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include "platform/services.h"

namespace platform {
namespace {

// File systems that hold no user's files.
const QSet<QString> kPseudo = {
    "proc", "sysfs", "devtmpfs", "devpts", "tmpfs", "securityfs", "cgroup", "cgroup2",
    "pstore", "bpf", "debugfs", "tracefs", "mqueue", "hugetlbfs", "configfs", "fusectl",
    "autofs", "binfmt_misc", "efivarfs", "overlay", "squashfs", "nsfs", "ramfs", "rpc_pipefs",
    "selinuxfs", "fuse.gvfsd-fuse", "fuse.portal", "fuse.lxcfs"};
const QSet<QString> kNetwork = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs"};
// System places under which no volume is one a user would browse.
const QStringList kSystemPlaces = {"/boot", "/proc", "/sys", "/dev", "/snap", "/var/lib",
                                   "/run/user", "/run/lock"};

// The mount table writes blanks, tabs, line feeds and backslashes as \ooo.
QString DecodeMountField(const QString& field) {
  QString out;
  for (qsizetype i = 0; i < field.size(); ++i) {
    if (field[i] == QChar('\\') && i + 3 < field.size()) {
      bool ok = false;
      const int code = field.mid(i + 1, 3).toInt(&ok, 8);
      if (ok) {
        out += QChar(code);
        i += 3;
        continue;
      }
    }
    out += field[i];
  }
  return out;
}

bool IsUnder(const QString& path, const QString& place) {
  return path == place || path.startsWith(place + QChar('/'));
}

bool Browsable(const QString& device, const QString& root, const QString& type) {
  if (root == QLatin1String("/")) return true;
  if (kPseudo.contains(type)) return false;
  for (const QString& place : kSystemPlaces) {
    if (IsUnder(root, place)) return false;
  }
  return device.startsWith(QLatin1String("/dev/")) || kNetwork.contains(type);
}

// Labels by device, from the links the system keeps in /dev/disk/by-label
// (their names write a blank as \x20).
QMap<QString, QString> SystemLabels() {
  QMap<QString, QString> labels;
  const QDir dir(QStringLiteral("/dev/disk/by-label"));
  static const QRegularExpression escape(QStringLiteral("\\\\x([0-9a-fA-F]{2})"));
  for (const QFileInfo& link : dir.entryInfoList(QDir::System | QDir::Files)) {
    QString label = link.fileName();
    QRegularExpressionMatch m;
    while ((m = escape.match(label)).hasMatch()) {
      label.replace(m.capturedStart(), m.capturedLength(), QChar(m.captured(1).toInt(nullptr, 16)));
    }
    labels.insert(link.canonicalFilePath(), label);
  }
  return labels;
}

}  // namespace

QString Drive::Text() const {
  return label.isEmpty() ? root : root + QStringLiteral(" [") + label + QStringLiteral("]");
}

std::vector<Drive> ParseDrives(const QString& mountTable,
                               const QMap<QString, QString>& labelsByDevice) {
  std::vector<Drive> drives;
  for (const QString& line : mountTable.split(QChar('\n'), Qt::SkipEmptyParts)) {
    const QStringList fields = line.split(QChar(' '), Qt::SkipEmptyParts);
    if (fields.size() < 3) continue;
    const QString device = DecodeMountField(fields[0]);
    const QString root = DecodeMountField(fields[1]);
    if (!Browsable(device, root, fields[2])) continue;
    // A later mount on the same place hides the earlier one.
    std::erase_if(drives, [&](const Drive& d) { return d.root == root; });
    QString canonical = QFileInfo(device).canonicalFilePath();
    if (canonical.isEmpty()) canonical = device;
    drives.push_back({root, labelsByDevice.value(canonical, labelsByDevice.value(device))});
  }
  std::stable_partition(drives.begin(), drives.end(),
                        [](const Drive& d) { return d.root == QLatin1String("/"); });
  return drives;
}

std::vector<Drive> Drives() {
  QFile table(QStringLiteral("/proc/self/mounts"));
  if (!table.open(QIODevice::ReadOnly)) return {Drive{QStringLiteral("/"), {}}};
  return ParseDrives(QString::fromLocal8Bit(table.readAll()), SystemLabels());
}

std::optional<Drive> FindDrive(const std::vector<Drive>& drives, const QString& text) {
  const QString wanted = text.trimmed();
  for (const Drive& drive : drives) {
    if (wanted.compare(drive.Text(), Qt::CaseInsensitive) == 0 ||
        wanted.compare(drive.root, Qt::CaseInsensitive) == 0) {
      return drive;
    }
  }
  return std::nullopt;
}

}  // namespace platform
