#include "browser/folder_model.h"

#include <QFile>
#include <QStringList>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "platform/system_path.h"
#include "temp_folder.h"

namespace browser {
namespace {

using browser_test::TempFolder;

class FolderModelTest : public testing::Test {
 protected:
  void SetUp() override {
    temp.MakeFolder("items/sub");
    temp.MakeFile("items/A.itm", "x");
    model.Change = [this] { changes.push_back(model.Path()); };
  }
  TempFolder temp;
  FolderModel model{temp.Path("items")};
  QStringList changes;
};

TEST_F(FolderModelTest, MovesToAFolderOrItsParentAndRaisesChange) {
  EXPECT_TRUE(model.SetPath(temp.Path("items/sub")));
  EXPECT_TRUE(model.SetPath(model.Path() + "/.."));
  EXPECT_EQ(changes, (QStringList{temp.Path("items/sub"), temp.Path("items")}));
  EXPECT_EQ(model.Path(), temp.Path("items"));
}

TEST_F(FolderModelTest, TheSameFolderRaisesNoChange) {
  EXPECT_TRUE(model.SetPath(temp.Path("items/")));
  EXPECT_TRUE(changes.isEmpty());
}

TEST_F(FolderModelTest, AFolderThatCannotBeEnteredLeavesTheModelWhereItWas) {
  for (const QString& target : {temp.Path("items/missing"), temp.Path("items/A.itm")}) {
    QString reason;
    EXPECT_FALSE(model.SetPath(target, &reason)) << target.toStdString();
    EXPECT_FALSE(reason.isEmpty());
  }
  EXPECT_EQ(model.Path(), temp.Path("items"));
  EXPECT_TRUE(changes.isEmpty());
}

// Linux names are bytes: a folder whose name is not UTF-8 is entered, and
// left for its parent, as the very same folder.
TEST_F(FolderModelTest, AFolderNamedByBytesThatAreNotTextIsEnteredByteForByte) {
  const QByteArray items = QFile::encodeName(temp.Path("items"));
  ASSERT_EQ(::mkdir(items + "/bad\xff\xfe", 0700), 0);
  EXPECT_TRUE(model.SetPath(platform::PathFromSystem(items + "/bad\xff\xfe")));
  EXPECT_EQ(platform::PathToSystem(model.Path()), items + "/bad\xff\xfe");
  EXPECT_TRUE(model.SetPath(model.Path() + "/.."));
  EXPECT_EQ(model.Path(), temp.Path("items"));
}

TEST_F(FolderModelTest, CanEnterFolderTellsWhy) {
  QString reason;
  EXPECT_TRUE(CanEnterFolder(temp.Path("items"), &reason));
  EXPECT_FALSE(CanEnterFolder(temp.Path("none"), &reason));
  EXPECT_EQ(reason, "No such file or directory");
}

}  // namespace
}  // namespace browser
