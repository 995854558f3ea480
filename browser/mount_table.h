#pragma once
// The mounted volumes of the machine, from /proc/self/mountinfo, and which
// of them a user browses.

#include <QString>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace browser {

struct Mount {
  QString mountPoint;
  QString fsType;
  QString source;
};

// One entry per line of mountinfo text, escapes such as "\040" decoded;
// lines that do not parse are left out.
std::vector<Mount> ParseMountInfo(std::string_view text);

// Root, /home, /media/*, /mnt/*, /run/media/*, and other disk or network
// mounts outside the system's own folders; never a pseudo file system.
bool IsBrowsableMount(const Mount& mount);

// The browsable mounts, root first and then by mount point; a mount point
// mounted over keeps only its topmost mount. Root is always there.
std::vector<Mount> BrowsableMounts(std::string_view mountInfo);

// Volume labels by the real path of their device, from /dev/disk/by-label.
using VolumeLabels = std::map<QString, QString>;

// The sources the drive model reads; tests replace them with their own
// tables. An empty function restores the system's.
std::string ReadMountTable();
VolumeLabels ReadVolumeLabels();
void SetMountTableSource(std::function<std::string()> source);
void SetVolumeLabelSource(std::function<VolumeLabels()> source);

}  // namespace browser
