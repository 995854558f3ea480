#include "browser/folder_model.h"

#include <QStringList>

#include <gtest/gtest.h>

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

TEST_F(FolderModelTest, CanEnterFolderTellsWhy) {
  QString reason;
  EXPECT_TRUE(CanEnterFolder(temp.Path("items"), &reason));
  EXPECT_FALSE(CanEnterFolder(temp.Path("none"), &reason));
  EXPECT_EQ(reason, "No such file or directory");
}

}  // namespace
}  // namespace browser
