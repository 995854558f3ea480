#include "platform/mount_table.h"

#include <gtest/gtest.h>

#include <QFile>

#include "mount_info_line.h"
#include "platform/system_path.h"

namespace platform {
namespace {

using testing::MountInfoLine;

TEST(ParseMountInfo, TakesPointTypeAndSourceAndDecodesEscapes) {
  const std::string text = MountInfoLine("/media/anna/My\\040Stick", "vfat", "/dev/sdb1") +
                           "garbage line\n" +
                           "40 25 0:5 / /proc rw - proc proc rw\n"  // no optional fields
                           + "41 25 0:6 / /x rw a:1 b:2\n";           // no "-" separator
  const std::vector<Mount> mounts = ParseMountInfo(text);
  ASSERT_EQ(mounts.size(), 2u);
  EXPECT_EQ(mounts[0].mountPoint, "/media/anna/My Stick");
  EXPECT_EQ(mounts[0].fsType, "vfat");
  EXPECT_EQ(mounts[0].source, "/dev/sdb1");
  EXPECT_EQ(mounts[1].mountPoint, "/proc");
}

TEST(ParseMountInfo, APlaceThatIsNotTextGoesBackToTheSystemByteForByte) {
  const std::vector<Mount> mounts = ParseMountInfo(MountInfoLine("/mnt/caf\xe9", "ext4", "/dev/sdb1"));
  ASSERT_EQ(mounts.size(), 1u);
  EXPECT_EQ(PathToSystem(mounts[0].mountPoint), QByteArray("/mnt/caf\xe9"));
}

TEST(IsBrowsableMount, UserVolumesYesSystemAndPseudoNo) {
  const struct {
    const char *point, *type, *source;
    bool browsable;
  } cases[] = {
      {"/", "overlay", "overlay", true},
      {"/home", "ext4", "/dev/sda3", true},
      {"/media/anna/STICK", "vfat", "/dev/sdb1", true},
      {"/mnt/backup", "ntfs3", "/dev/sdc1", true},
      {"/run/media/anna/CD", "iso9660", "/dev/sr0", true},
      {"/data", "xfs", "/dev/sdd1", true},                 // a data disk
      {"/srv/share", "nfs4", "server:/share", true},       // a network volume
      {"/boot", "ext4", "/dev/sda1", false},
      {"/boot/efi", "vfat", "/dev/sda2", false},
      {"/var/lib/docker", "ext4", "/dev/sda4", false},
      {"/proc", "proc", "proc", false},
      {"/sys/fs/cgroup", "cgroup2", "cgroup2", false},
      {"/dev/shm", "tmpfs", "tmpfs", false},
      {"/tmp", "tmpfs", "tmpfs", false},
      {"/mnt/ram", "tmpfs", "tmpfs", false},               // pseudo even in a user place
      {"/mnt/merged", "overlay", "overlay", false},        // a container's layers
      {"/run/user/1000", "tmpfs", "tmpfs", false},
      {"/run/user/1000/gvfs", "fuse.gvfsd-fuse", "gvfsd-fuse", false},
      {"/snap/core/1", "squashfs", "/dev/loop0", false},
      {"/etc/hosts", "ext4", "/dev/sda1", false},          // a container's bind-mounted file
      {"/home/anna/.cache/x", "ext4", "/dev/sda5", false}, // hidden
      {"/opaque", "fuse.something", "something", false},   // not a device, not network
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsBrowsableMount({c.point, c.type, c.source}), c.browsable) << c.point;
  }
}

TEST(BrowsableMounts, RootFirstThenInTableOrderTopmostMountOnly) {
  const std::string text =
      MountInfoLine("/mnt/b10", "ext4", "/dev/sdc1") + MountInfoLine("/", "ext4", "/dev/sda1") +
      MountInfoLine("/proc", "proc", "proc") + MountInfoLine("/mnt/b2", "ext4", "/dev/sdc2") +
      MountInfoLine("/mnt/b2", "tmpfs", "tmpfs") +  // mounted over: hides the disk
      MountInfoLine("/home", "ext4", "/dev/sda2");
  std::vector<QString> points;
  for (const Mount& m : BrowsableMounts(text)) points.push_back(m.mountPoint);
  EXPECT_EQ(points, (std::vector<QString>{"/", "/mnt/b10", "/home"}));
}

TEST(BrowsableMounts, RootIsThereEvenWithoutATable) {
  const std::vector<Mount> mounts = BrowsableMounts("");
  ASSERT_EQ(mounts.size(), 1u);
  EXPECT_EQ(mounts[0].mountPoint, "/");
}

TEST(ReadMountTable, ReadsTheSystemTableUnlessReplaced) {
  EXPECT_NE(ReadMountTable().find(" / "), std::string::npos);
  QFile table(QStringLiteral("/proc/self/mountinfo"));  // the whole table, however long
  ASSERT_TRUE(table.open(QIODevice::ReadOnly));
  EXPECT_EQ(ReadMountTable(), table.readAll().toStdString());
  SetMountTableSource([] { return std::string("fake"); });
  EXPECT_EQ(ReadMountTable(), "fake");
  SetMountTableSource(nullptr);
  EXPECT_NE(ReadMountTable(), "fake");
}

}  // namespace
}  // namespace platform
