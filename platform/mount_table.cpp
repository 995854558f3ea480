#include "platform/mount_table.h"

#include <QSet>
#include <QStringList>
#include <algorithm>

#include "platform/system_path.h"
#include "record/whole_file.h"

namespace platform {

namespace {

// Far beyond the table of any machine (a line is some 100 bytes): what is
// past it is not read.
constexpr size_t kMostMountTableBytes = 64 * 1024 * 1024;

std::function<std::string()>& MountTableSource() {
  static std::function<std::string()> source;
  return source;
}

// Kernel and service file systems that hold nothing a user browses.
const QSet<QString>& PseudoFileSystems() {
  static const QSet<QString> types{
      "proc",     "sysfs",     "devtmpfs",  "devpts",   "tmpfs",      "ramfs",
      "cgroup",   "cgroup2",   "securityfs", "pstore",  "bpf",        "debugfs",
      "tracefs",  "configfs",  "fusectl",   "mqueue",   "hugetlbfs",  "autofs",
      "binfmt_misc", "nsfs",   "efivarfs",  "rpc_pipefs", "squashfs", "selinuxfs",
      "devfs",    "overlay",   "fuse.gvfsd-fuse", "fuse.portal", "fuse.lxcfs"};
  return types;
}

const QSet<QString>& NetworkFileSystems() {
  static const QSet<QString> types{"nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs", "9p"};
  return types;
}

// Places that always belong to the user.
const QStringList& UserPlaces() {
  static const QStringList places{"/home", "/media", "/mnt", "/run/media"};
  return places;
}

// The system's own folders: a disk mounted there is not a user's volume.
const QStringList& SystemPlaces() {
  static const QStringList places{"/boot", "/efi", "/usr", "/var", "/opt", "/snap", "/proc",
                                  "/sys",  "/dev", "/run", "/etc", "/lib", "/lib64",
                                  "/bin",  "/sbin", "/root"};
  return places;
}

bool IsAtOrUnder(const QString& path, const QString& place) {
  return path == place || path.startsWith(place + u'/');
}

bool IsUnderAny(const QString& path, const QStringList& places) {
  return std::any_of(places.begin(), places.end(),
                     [&](const QString& place) { return IsAtOrUnder(path, place); });
}

bool HasHiddenPart(const QString& path) {
  return path.contains(QStringLiteral("/."));
}

// mountinfo writes a blank, tab, newline and backslash as "\ooo"; the
// other bytes of a path stand as they are, text or not.
QString DecodeOctal(std::string_view field) {
  std::string bytes;
  for (size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size()) {
      const std::string_view digits = field.substr(i + 1, 3);
      if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '7'; })) {
        bytes += static_cast<char>((digits[0] - '0') * 64 + (digits[1] - '0') * 8 + (digits[2] - '0'));
        i += 3;
        continue;
      }
    }
    bytes += field[i];
  }
  return PathFromSystem(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::vector<std::string_view> SplitBlanks(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  while (start < line.size()) {
    const size_t end = std::min(line.find(' ', start), line.size());
    if (end > start) fields.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  return fields;
}

}  // namespace

std::vector<Mount> ParseMountInfo(std::string_view text) {
  std::vector<Mount> mounts;
  while (!text.empty()) {
    const size_t end = std::min(text.find('\n'), text.size());
    const std::vector<std::string_view> fields = SplitBlanks(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
    // id parent major:minor root mount-point options [optional...] - type source ...
    const auto dash = std::find(fields.begin(), fields.end(), std::string_view("-"));
    if (fields.size() < 6 || dash == fields.end() || fields.end() - dash < 3 ||
        dash - fields.begin() < 6) {
      continue;
    }
    mounts.push_back({DecodeOctal(fields[4]), DecodeOctal(dash[1]), DecodeOctal(dash[2])});
  }
  return mounts;
}

bool IsBrowsableMount(const Mount& mount) {
  const QString& point = mount.mountPoint;
  if (point == u"/") return true;
  if (!point.startsWith(u'/') || HasHiddenPart(point)) return false;
  if (PseudoFileSystems().contains(mount.fsType)) return false;
  if (IsUnderAny(point, UserPlaces())) return true;
  if (IsUnderAny(point, SystemPlaces())) return false;
  return mount.source.startsWith(QStringLiteral("/dev/")) ||
         NetworkFileSystems().contains(mount.fsType);
}

std::vector<Mount> BrowsableMounts(std::string_view mountInfo) {
  std::vector<Mount> kept;
  for (Mount& mount : ParseMountInfo(mountInfo)) {
    // A later line is mounted over an earlier one at the same point.
    std::erase_if(kept, [&](const Mount& m) { return m.mountPoint == mount.mountPoint; });
    kept.push_back(std::move(mount));
  }
  std::erase_if(kept, [](const Mount& m) { return !IsBrowsableMount(m); });
  const auto isRoot = [](const Mount& m) { return m.mountPoint == u"/"; };
  if (std::none_of(kept.begin(), kept.end(), isRoot)) kept.push_back({QStringLiteral("/"), {}, {}});
  std::stable_partition(kept.begin(), kept.end(), isRoot);
  return kept;
}

std::string ReadMountTable() {
  if (MountTableSource()) return MountTableSource()();
  // Read with the system's calls: a file stream brings in the C++ stream
  // and locale machinery, 0.3 MiB of pages, for this one read at start.
  return record::ReadUpTo("/proc/self/mountinfo", kMostMountTableBytes).value_or(std::string());
}

void SetMountTableSource(std::function<std::string()> source) {
  MountTableSource() = std::move(source);
}

}  // namespace platform
