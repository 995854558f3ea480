#include "browser/drive_model.h"

#include <QStringList>
#include <gtest/gtest.h>

#include "platform/mount_table.h"
#include "platform/volume_labels.h"
#include "temp_folder.h"

namespace browser {
namespace {

using browser_test::TempFolder;
using platform::SetMountTableSource;
using platform::SetVolumeLabelSource;
using platform::VolumeLabels;

std::string Line(const QString& point, const std::string& source) {
  return "36 25 8:1 / " + point.toStdString() + " rw - ext4 " + source + " rw\n";
}

// Root, a volume with a label and one without, all made of temporary folders.
class DriveModelTest : public testing::Test {
 protected:
  void SetUp() override {
    temp.MakeFolder("stick/items");
    temp.MakeFolder("disk/games");
    table = Line("/", "/dev/sda1") + Line(temp.Path("stick"), "/dev/fake-sdz1") +
            Line(temp.Path("disk"), "/dev/fake-sdz2");
    SetMountTableSource([this] { return table; });
    SetVolumeLabelSource([] { return VolumeLabels{{"/dev/fake-sdz1", "My Stick"}}; });
  }
  void TearDown() override {
    SetMountTableSource(nullptr);
    SetVolumeLabelSource(nullptr);
  }
  QString StickText() const { return temp.Path("stick") + " [My Stick]"; }

  TempFolder temp;
  std::string table;
};

TEST_F(DriveModelTest, EntriesAreRootThenVolumesWithLabelsInBrackets) {
  const DriveModel model(temp.Path("disk/games"));
  ASSERT_EQ(model.Drives().size(), 3u);
  EXPECT_EQ(model.Drives()[0].Text(), "/");
  EXPECT_EQ(model.Drives()[1].Text(), temp.Path("disk"));
  EXPECT_EQ(model.Drives()[2].Text(), StickText());
  EXPECT_EQ(model.Drives()[2].root, temp.Path("stick"));
}

TEST_F(DriveModelTest, EntriesFollowTheirMountPointsInFolderOrder) {
  table = Line("/mnt/b10", "/dev/sdc1") + Line("/", "/dev/sda1") + Line("/mnt/b2", "/dev/sdc2") +
          Line("/home", "/dev/sda2");
  const DriveModel model("/");
  QStringList texts;
  for (const platform::Drive& drive : model.Drives()) texts << drive.Text();
  EXPECT_EQ(texts, (QStringList{"/", "/home", "/mnt/b2", "/mnt/b10"}));
}

TEST_F(DriveModelTest, StartsOnTheDriveOfTheStartFolderWithThatFolderCurrent) {
  const DriveModel model(temp.Path("disk/games"));
  EXPECT_EQ(model.DriveMountPoint(), temp.Path("disk"));
  EXPECT_EQ(model.DriveText(), temp.Path("disk"));
  EXPECT_EQ(model.CurrentFolder(), temp.Path("disk/games"));
}

TEST_F(DriveModelTest, DriveOfTakesTheLongestMountPointThatHoldsThePath) {
  const DriveModel model("/");
  const struct {
    QString path, drive;
  } cases[] = {
      {temp.Path("stick/items"), temp.Path("stick")},
      {temp.Path("stick"), temp.Path("stick")},
      {temp.Path("sticky"), "/"},  // a name that only begins like the mount point
      {"/usr/share", "/"},
  };
  for (const auto& c : cases) EXPECT_EQ(model.DriveOf(c.path), c.drive) << c.path.toStdString();
}

TEST_F(DriveModelTest, AnEntryTextFindsItsDriveWhateverItsLetterCase) {
  DriveModel model("/");
  int changes = 0;
  model.Change = [&] { ++changes; };
  for (const QString& text : {StickText(), StickText().toUpper(), StickText().toLower()}) {
    ASSERT_TRUE(model.SetDrive("/"));
    EXPECT_TRUE(model.SetDrive(text)) << text.toStdString();
    EXPECT_EQ(model.DriveMountPoint(), temp.Path("stick"));
  }
  EXPECT_EQ(changes, 5);  // the first "/" was chosen already
}

TEST_F(DriveModelTest, ChoosingTheChosenDriveRaisesNoChangeAndAnUnknownTextFails) {
  DriveModel model("/");
  int changes = 0;
  model.Change = [&] { ++changes; };
  EXPECT_TRUE(model.SetDrive("/"));
  EXPECT_FALSE(model.SetDrive("/media/nothing [NONE]"));
  EXPECT_FALSE(model.SetDrive(temp.Path("stick")));  // the mount point alone is not its text
  EXPECT_EQ(model.DriveMountPoint(), "/");
  EXPECT_EQ(changes, 0);
}

TEST_F(DriveModelTest, EachDriveRemembersTheFolderLastListedUnderIt) {
  DriveModel model(temp.Path("disk/games"));
  model.SetCurrentFolder(temp.Path("stick/items"));
  model.SetDrive(StickText());
  EXPECT_EQ(model.CurrentFolder(), temp.Path("stick/items"));
  model.SetDriveOf(temp.Path("disk/games/deeper"));
  EXPECT_EQ(model.DriveMountPoint(), temp.Path("disk"));
  EXPECT_EQ(model.CurrentFolder(), temp.Path("disk/games"));
  model.SetDrive("/");
  EXPECT_EQ(model.CurrentFolder(), "/");  // never listed: the drive's root
}

TEST_F(DriveModelTest, ReloadSeesAVolumeComeAndGoAndKeepsTheRest) {
  DriveModel model(temp.Path("stick/items"));
  table = Line("/", "/dev/sda1") + Line(temp.Path("stick"), "/dev/fake-sdz1");
  model.Reload();
  EXPECT_EQ(model.Drives().size(), 2u);
  EXPECT_EQ(model.DriveText(), StickText());
  EXPECT_EQ(model.CurrentFolder(), temp.Path("stick/items"));
}

}  // namespace
}  // namespace browser
