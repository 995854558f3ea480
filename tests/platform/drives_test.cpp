#include <gtest/gtest.h>

#include "platform/services.h"
#include "qt_printers.h"

namespace platform {
namespace {

// A desktop's mount table: root, a boot partition, pseudo file systems, a
// stick with a blank in its place, a data disk, a network share, a snap.
const QString kMounts =
    "/dev/sda2 / ext4 rw,relatime 0 0\n"
    "proc /proc proc rw 0 0\n"
    "sysfs /sys sysfs rw 0 0\n"
    "tmpfs /run tmpfs rw 0 0\n"
    "/dev/sda1 /boot/efi vfat rw 0 0\n"
    "/dev/sdb1 /media/ann/My\\040Stick vfat rw 0 0\n"
    "/dev/sdc1 /data ext4 rw 0 0\n"
    "server:/items /mnt/items nfs4 rw 0 0\n"
    "/dev/loop3 /snap/core/1 squashfs ro 0 0\n"
    "tmpfs /run/user/1000 tmpfs rw 0 0\n";

std::vector<Drive> Parsed() {
  return ParseDrives(kMounts, {{"/dev/sdb1", "STICK"}, {"/dev/sda2", "system"}});
}

TEST(Drives, KeepsTheVolumesAUserBrowsesWithTheirLabels) {
  QStringList texts;
  for (const Drive& d : Parsed()) texts << d.Text();
  EXPECT_EQ(texts, (QStringList{"/ [system]", "/media/ann/My Stick [STICK]", "/data", "/mnt/items"}));
}

TEST(Drives, RootComesFirstAndALaterMountOnTheSamePlaceWins) {
  const std::vector<Drive> drives =
      ParseDrives("/dev/sdc1 /data ext4 rw 0 0\n/dev/sda2 / ext4 rw 0 0\n/dev/sdd1 /data xfs rw 0 0\n",
                  {{"/dev/sdd1", "NEW"}});
  ASSERT_EQ(drives.size(), 2u);
  EXPECT_EQ(drives[0].root, "/");
  EXPECT_EQ(drives[1].Text(), "/data [NEW]");
}

TEST(Drives, AnEntrysTextFindsItsDriveInAnyLetterCase) {
  const std::vector<Drive> drives = Parsed();
  const auto found = FindDrive(drives, "/MEDIA/ANN/MY STICK [STICK]");
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->root, "/media/ann/My Stick");
  EXPECT_EQ(FindDrive(drives, "/DATA")->root, "/data");
  EXPECT_FALSE(FindDrive(drives, "/nowhere").has_value());
}

TEST(Drives, TheMachinesTableHoldsTheRoot) {
  const std::vector<Drive> drives = Drives();
  ASSERT_FALSE(drives.empty());
  EXPECT_EQ(drives.front().root, "/");
}

}  // namespace
}  // namespace platform
