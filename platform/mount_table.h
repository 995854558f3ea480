#pragma once
// The mounted volumes of the machine, from /proc/self/mountinfo, and which
// of them a user browses: the volumes of the drive list. Read here rather
// than through QStorageInfo::mountedVolumes(), which reads the table again
// for each volume and asks each for its size (a stalled network mount
// stalls it): 30 ms for a table of 127 mounts against 0.5 ms here, and it
// lists a place mounted over once for each mount.

#include <QString>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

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

// The browsable mounts, root first and then in the order of the table; a
// mount point mounted over keeps only its topmost mount, whatever that is.
// Root is always there.
std::vector<Mount> BrowsableMounts(std::string_view mountInfo);

// The system's table; tests replace it with their own. An empty function
// restores the system's.
std::string ReadMountTable();
void SetMountTableSource(std::function<std::string()> source);

}  // namespace platform
