#include <QAbstractItemModel>
#include <QListView>
#include <filesystem>

#include "browser_fixture.h"
#include "platform/services.h"
#include "platform/system_path.h"
#include "platform/testing/user_input.h"

namespace browser_test {
namespace {

class NavigationTest : public BrowserTest {
 protected:
  void SetUp() override {
    BrowserTest::SetUp();
    files.MakeFile("items/A.itm", "x");
    files.MakeFile("items/B.ZIF", "x");
    files.MakeFolder("items/sub");
    files.MakeFolder("disk/games");
    items = files.Path("items");
  }
  QString Listed() { return form().Text1; }

 public:
  QString items;
};

TEST_F(NavigationTest, AClickOnAnItemFileOpensItThroughTheEditorAndKeepsTheListing) {
  browser::Form2& browser = Open(items);
  const QStringList before = Entries();
  Click("A.itm");
  Click("B.ZIF");  // the ending is compared in lower case
  Click("A.itm");  // each click opens again
  EXPECT_EQ(opened, QStringList({items + "/A.itm", items + "/B.ZIF", items + "/A.itm"}));
  EXPECT_EQ(browser.Text2, "Item");
  EXPECT_EQ(browser.Text3, "A.itm");
  EXPECT_EQ(Entries(), before);
}

TEST_F(NavigationTest, NamesThatAreNotUtf8AreListedShownOpenedAndEnteredByteForByte) {
  const std::string name = "bad\xff\xfe.itm";
  files.MakeFile("items/" + name, "x");
  files.MakeFile("items/sub\xff/inner\xe9.zif", "x");
  browser::Form2& browser = Open(items);
  const QString file = platform::PathFromSystem(name.c_str());
  const QString folder = platform::PathFromSystem("sub\xff");
  ASSERT_TRUE(Entries().contains("Item:" + file));
  ASSERT_TRUE(Entries().contains("Dir:" + folder));
  const QAbstractItemModel* model = browser.ListView1.List()->model();
  EXPECT_EQ(model->index(IndexOf(file), 0).data().toString(), u"bad\ufffd\ufffd.itm"_qs);
  EXPECT_EQ(model->index(IndexOf(folder), 0).data().toString(), u"sub\ufffd"_qs);
  Click(file);
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(platform::PathToSystem(opened[0]), QByteArray(files.StdPath("items/" + name).c_str()));
  EXPECT_EQ(browser.Text3, file);

  DoubleClick(folder);
  EXPECT_EQ(platform::PathToSystem(Listed()), QByteArray(files.StdPath("items/sub\xff").c_str()));
  EXPECT_EQ(browser.Caption(), "Open - " + items + u"/sub\ufffd"_qs);
  EXPECT_EQ(browser.lstFiles.Texts(), QStringList{platform::PathFromSystem("inner\xe9.zif")});
  Press(Qt::Key_Backspace);
  EXPECT_EQ(Listed(), items);
  EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(NavigationTest, ClicksOnFoldersAndDrivesOnlyRecordThem) {
  browser::Form2& browser = Open(items);
  Click("sub");
  EXPECT_EQ(browser.Text2, "Dir");
  Click("/");
  EXPECT_EQ(browser.Text2, "Drive");
  EXPECT_EQ(browser.Text3, "/");
  EXPECT_TRUE(opened.isEmpty());
  EXPECT_EQ(Listed(), items);
}

TEST_F(NavigationTest, DoubleClickOrEnterEntersTheRecordedEntry) {
  const struct {
    const char* name;
    std::function<void(NavigationTest&)> act;
    QString listed;  // relative to the items folder's parent
  } cases[] = {
      {"double click on a folder", [](NavigationTest& t) { t.DoubleClick("sub"); }, "items/sub"},
      {"click then Enter", [](NavigationTest& t) { t.Click("sub"); t.Press(Qt::Key_Return); }, "items/sub"},
      {"click, then a double click off the entries",
       [](NavigationTest& t) { t.Click("sub"); t.form().ListView1.DoubleClickItem(-1); }, "items/sub"},
      {"\"..\" then Enter", [](NavigationTest& t) { t.Click(".."); t.Press(Qt::Key_Return); }, ""},
      {"Enter with nothing recorded", [](NavigationTest& t) { t.Press(Qt::Key_Return); }, "items"},
      {"a folder, Refresh, then Enter",
       [](NavigationTest& t) { t.Click("sub"); t.form().Toolbar1.ClickButton(6); t.Press(Qt::Key_Return); },
       "items"},
      {"an item file, then Enter", [](NavigationTest& t) { t.Click("A.itm"); t.Press(Qt::Key_Return); },
       "items"},
  };
  for (const auto& c : cases) {
    Open(items);
    c.act(*this);
    const QString expected = c.listed.isEmpty() ? files.Path() : files.Path(c.listed.toStdString());
    EXPECT_EQ(Listed(), expected) << c.name;
    EXPECT_EQ(form().Caption(), "Open - " + expected) << c.name;
  }
}

TEST_F(NavigationTest, ASecondEnterDoesNothing) {
  files.MakeFolder("items/sub/deeper");
  Open(items);
  Click("sub");
  Press(Qt::Key_Return);
  Press(Qt::Key_Return);
  EXPECT_EQ(Listed(), items + "/sub");
}

TEST_F(NavigationTest, BackspaceGoesUpOneFolderAndNothingAtTheRoot) {
  browser::Form2& browser = Open(files.Path("items/sub"));
  Press(Qt::Key_Backspace);
  EXPECT_EQ(Listed(), items);
  browser.Toolbar1.ClickButton(5);  // works with the switch off as well
  Press(Qt::Key_Backspace);
  EXPECT_EQ(Listed(), files.Path());
  ASSERT_TRUE(browser.Dir1.SetPath("/"));
  const int listings = browser.ListingsRun();
  Press(Qt::Key_Backspace);
  EXPECT_EQ(Listed(), "/");
  EXPECT_EQ(browser.ListingsRun(), listings);
}

TEST_F(NavigationTest, ThePrevDirButtonPostsABackspaceHandledAfterTheClick) {
  browser::Form2& browser = Open(files.Path("items/sub"));
  ASSERT_TRUE(platform::testing::ShowAndActivate(browser));
  ASSERT_TRUE(platform::testing::FocusControl(browser.ListView1));
  browser.Toolbar1.ClickButton(7);
  EXPECT_EQ(Listed(), files.Path("items/sub"));  // not yet: the key is posted
  platform::testing::ProcessEvents();
  EXPECT_EQ(Listed(), items);
  EXPECT_TRUE(browser.ListView1.HasFocus());  // the toolbar took no focus
}

TEST_F(NavigationTest, AFolderThatCannotBeEnteredLeavesTheBrowserWhereItWasWithAMessage) {
  browser::Form2& browser = Open(items);
  const QStringList before = Entries();
  Click("sub");
  std::filesystem::remove(files.path() / "items" / "sub");
  Press(Qt::Key_Return);
  EXPECT_EQ(Listed(), items);
  EXPECT_EQ(browser.Dir1.Path(), items);
  EXPECT_EQ(Entries(), before);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Calls()[0].text,
            "Error: Cannot open the folder " + items + "/sub" + QChar(13) + "No such file or directory");
  Click("A.itm");  // still usable
  EXPECT_EQ(opened, QStringList{items + "/A.itm"});
}

TEST_F(NavigationTest, AnotherDriveListsItsCurrentFolderAndComingBackTheFolderListedThere) {
  browser::Form2& browser = Open(items);
  const QString disk = files.Path("disk") + " [DATA]";
  DoubleClick(disk);
  EXPECT_EQ(Listed(), files.Path("disk"));  // never listed there: its root
  EXPECT_EQ(browser.Drive1.DriveMountPoint(), files.Path("disk"));
  DoubleClick("games");
  DoubleClick("/");
  EXPECT_EQ(Listed(), items);
  DoubleClick(disk);
  EXPECT_EQ(Listed(), files.Path("disk/games"));
  EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(NavigationTest, TheChosenDriveAgainChangesNothing) {
  browser::Form2& browser = Open(items);
  const int listings = browser.ListingsRun();
  DoubleClick("/");
  EXPECT_EQ(browser.ListingsRun(), listings);
  EXPECT_EQ(Listed(), items);
}

TEST_F(NavigationTest, ADriveThatCannotBeReadFallsBackToTheListedDriveWithoutAMessage) {
  mounts += MountLine("/media/fake-drive-without-medium", "/dev/fake-sr0");
  browser::Form2& browser = Open(items);
  const QStringList before = Entries();
  const int listings = browser.ListingsRun();
  DoubleClick("/media/fake-drive-without-medium");
  EXPECT_EQ(Entries(), before);
  EXPECT_EQ(browser.Caption(), "Open - " + items);
  EXPECT_EQ(browser.ListingsRun(), listings);
  EXPECT_EQ(browser.Drive1.DriveMountPoint(), "/");
  EXPECT_EQ(browser.Dir1.Path(), items);
  EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(NavigationTest, ADriveEntryWhoseDriveIsGoneFallsBackWithoutAMessage) {
  files.MakeFolder("stick");
  mounts += MountLine(files.Path("stick"), "/dev/fake-stick");
  browser::Form2& browser = Open(items);
  const QString stick = files.Path("stick");
  Click(stick);
  // Taken out since the listing: the model no longer knows it.
  mounts = MountLine("/", "/dev/fake-root");
  browser.Drive1.Reload();
  Press(Qt::Key_Return);
  EXPECT_EQ(Listed(), items);
  EXPECT_EQ(browser.Drive1.DriveMountPoint(), "/");
  EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(NavigationTest, ADriveWhoseLastFolderIsGoneListsItsRoot) {
  browser::Form2& browser = Open(files.Path("disk/games"));
  DoubleClick("/");
  std::filesystem::remove(files.path() / "disk" / "games");
  DoubleClick(files.Path("disk") + " [DATA]");
  EXPECT_EQ(Listed(), files.Path("disk"));
  EXPECT_EQ(browser.Drive1.DriveMountPoint(), files.Path("disk"));
}

}  // namespace
}  // namespace browser_test
