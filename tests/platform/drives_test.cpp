#include "platform/drives.h"

#include <gtest/gtest.h>

#include "mount_info_line.h"
#include "platform/mount_table.h"
#include "qt_printers.h"

namespace platform {
namespace {

using testing::MountInfoLine;

// A desktop's mount table: root, a boot partition, pseudo file systems, a
// stick with a blank in its place, a data disk, a network share, a snap.
const std::string kMounts =
    MountInfoLine("/", "ext4", "/dev/sda2") + MountInfoLine("/proc", "proc", "proc") +
    MountInfoLine("/sys", "sysfs", "sysfs") + MountInfoLine("/run", "tmpfs", "tmpfs") +
    MountInfoLine("/boot/efi", "vfat", "/dev/sda1") +
    MountInfoLine("/media/ann/My\\040Stick", "vfat", "/dev/sdb1") +
    MountInfoLine("/data", "ext4", "/dev/sdc1") +
    MountInfoLine("/mnt/items", "nfs4", "server:/items") +
    MountInfoLine("/snap/core/1", "squashfs", "/dev/loop3") +
    MountInfoLine("/run/user/1000", "tmpfs", "tmpfs");
const VolumeLabels kLabels = {{"/dev/sdb1", "STICK"}, {"/dev/sda2", "system"}};

QStringList TextsOf(const std::vector<Drive>& drives) {
  QStringList texts;
  for (const Drive& d : drives) texts << d.Text();
  return texts;
}

TEST(Drives, KeepsTheVolumesAUserBrowsesWithTheirLabels) {
  EXPECT_EQ(TextsOf(ParseDrives(kMounts, kLabels)),
            (QStringList{"/ [system]", "/media/ann/My Stick [STICK]", "/data", "/mnt/items"}));
}

TEST(Drives, RootComesFirstAndALaterMountOnTheSamePlaceWins) {
  const std::vector<Drive> drives =
      ParseDrives(MountInfoLine("/data", "ext4", "/dev/sdc1") +
                      MountInfoLine("/", "ext4", "/dev/sda2") +
                      MountInfoLine("/data", "xfs", "/dev/sdd1"),
                  {{"/dev/sdd1", "NEW"}});
  ASSERT_EQ(drives.size(), 2u);
  EXPECT_EQ(drives[0].root, "/");
  EXPECT_EQ(drives[1].Text(), "/data [NEW]");
}

// A listing names no folder that is not there: only the label is
// upper-cased.
TEST(Drives, ListedTextKeepsTheMountPointsCaseAndUpperCasesTheLabel) {
  const struct {
    Drive drive;
    QString listed;
  } cases[] = {
      {{"/", ""}, "/"},
      {{"/tmp/data", ""}, "/tmp/data"},
      {{"/media/ann/My Stick", "Photos 2"}, "/media/ann/My Stick [PHOTOS 2]"},
      {{"/mnt/Clé", "clé"}, "/mnt/Clé [CLÉ]"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.drive.ListedText(), c.listed);
}

TEST(Drives, AnEntrysTextFindsItsDriveInAnyLetterCase) {
  const std::vector<Drive> drives = ParseDrives(kMounts, kLabels);
  const struct {
    QString text, root;  // an empty root: no drive
  } cases[] = {
      {"/media/ann/My Stick [STICK]", "/media/ann/My Stick"},
      {"/MEDIA/ANN/MY STICK [STICK]", "/media/ann/My Stick"},
      {"/ [SYSTEM]", "/"},  // as listed
      {"/DATA", "/data"},
      {"  /data ", "/data"},  // padded, as typed or read back
      {"/media/ann/My Stick", ""},  // a labelled volume's place alone is not its text
      {"/nowhere", ""},
  };
  for (const auto& c : cases) {
    const std::optional<Drive> found = FindDrive(drives, c.text);
    EXPECT_EQ(found ? found->root : QString(), c.root) << c.text.toStdString();
  }
}

TEST(Drives, AnExactTextWinsOverOneThatDiffersInLetterCase) {
  const std::vector<Drive> drives =
      ParseDrives(MountInfoLine("/mnt/Disk", "ext4", "/dev/sdc1") +
                      MountInfoLine("/mnt/disk", "ext4", "/dev/sdc2"),
                  {});
  EXPECT_EQ(FindDrive(drives, "/mnt/disk")->root, "/mnt/disk");
}

TEST(Drives, AListedTextFindsItsOwnDriveAmongOnesThatDifferInLetterCase) {
  const std::vector<Drive> drives =
      ParseDrives(MountInfoLine("/mnt/disk", "ext4", "/dev/sdc1") +
                      MountInfoLine("/mnt/Disk", "ext4", "/dev/sdc2"),
                  {{"/dev/sdc1", "data"}, {"/dev/sdc2", "data"}});
  EXPECT_EQ(FindDrive(drives, "/mnt/Disk [DATA]")->root, "/mnt/Disk");
  EXPECT_EQ(FindDrive(drives, "/mnt/disk [DATA]")->root, "/mnt/disk");
}

TEST(Drives, ReadsTheTablesTestsPutInPlaceOfTheSystems) {
  SetMountTableSource([] { return kMounts; });
  SetVolumeLabelSource([] { return kLabels; });
  const QStringList texts = TextsOf(Drives());
  SetMountTableSource(nullptr);
  SetVolumeLabelSource(nullptr);
  EXPECT_EQ(texts, TextsOf(ParseDrives(kMounts, kLabels)));
}

TEST(Drives, TheMachinesTableHoldsTheRoot) {
  const std::vector<Drive> drives = Drives();
  ASSERT_FALSE(drives.empty());
  EXPECT_EQ(drives.front().root, "/");
}

}  // namespace
}  // namespace platform
