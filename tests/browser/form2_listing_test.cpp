#include <QDir>
#include <filesystem>

#include "browser_fixture.h"
#include "platform/services.h"

namespace browser_test {
namespace {

using platform::ListView;

class ListingTest : public BrowserTest {
 protected:
  void SetUp() override {
    BrowserTest::SetUp();
    for (const char* name : {"b.zif", "A.itm", "c.ITM", "notes.txt", ".hidden.itm"}) {
      files.MakeFile(std::string("items/") + name, "x");
    }
    for (const char* name : {"sub 10", "Sub 2", ".git"}) files.MakeFolder(std::string("items/") + name);
    items = files.Path("items");
  }
  QString items;
};

TEST_F(ListingTest, LoadListsTheCurrentFolderInOrder) {
  browser::Form2& browser = Open(items);
  EXPECT_EQ(Entries(), QStringList({"Dir:..", "Dir:Sub 2", "Dir:sub 10", "Item:A.itm", "Item:b.zif",
                                    "Item:c.ITM"}) + DriveEntries());
  EXPECT_EQ(browser.Caption(), "Open - " + items);
  EXPECT_EQ(browser.Text1, items);
  EXPECT_EQ(browser.lstFiles.Texts(), QStringList({"A.itm", "b.zif", "c.ITM"}));
  EXPECT_EQ(browser.ListView1.View(), ListView::kList);
  EXPECT_EQ(browser.ListView1.Arrange(), ListView::kArrangeLeft);
  EXPECT_EQ(browser.ShowDrivesAndFolders, -1);
  EXPECT_EQ(browser.Toolbar1.ButtonValue(5), 1);
  EXPECT_FALSE(browser.Visible());  // loaded unseen
  EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(ListingTest, TheRootHasNoParentEntry) {
  browser::Form2& browser = Open(items);
  ASSERT_TRUE(browser.Dir1.SetPath("/"));
  EXPECT_EQ(browser.Caption(), "Open - /");
  EXPECT_NE(Entries().value(0), "Dir:..");
  EXPECT_TRUE(Entries().contains("Dir:tmp") || Entries().contains("Dir:usr"));
  EXPECT_EQ(platform::CurrentFolder(), "/");
}

TEST_F(ListingTest, ListingMakesTheFolderCurrentAndForgetsTheRecordedEntry) {
  browser::Form2& browser = Open(files.Path("disk"));
  ASSERT_TRUE(browser.Dir1.SetPath(items));
  Click("Sub 2");
  EXPECT_EQ(browser.Text2, "Dir");
  EXPECT_EQ(browser.Text3, "Sub 2");
  browser.FillFileList();
  EXPECT_EQ(platform::CurrentFolder(), items);
  EXPECT_TRUE(browser.Text2.isEmpty());
  EXPECT_TRUE(browser.Text3.isEmpty());
}

TEST_F(ListingTest, TheSwitchOffListsItemFilesOnlyAndOnAgainAllInTheSameView) {
  browser::Form2& browser = Open(items);
  browser.Toolbar1.ClickButton(2);  // small icons
  browser.Toolbar1.ClickButton(5);
  EXPECT_EQ(browser.ShowDrivesAndFolders, 0);
  EXPECT_EQ(Entries(), QStringList({"Item:A.itm", "Item:b.zif", "Item:c.ITM"}));
  browser.Toolbar1.ClickButton(5);
  EXPECT_EQ(browser.ShowDrivesAndFolders, -1);
  EXPECT_EQ(Entries().size(), 6 + DriveEntries().size());
  EXPECT_EQ(browser.ListView1.View(), ListView::kSmallIcons);
}

TEST_F(ListingTest, AFolderWithoutItemFilesAndTheSwitchOffIsEmptyWithoutAMessage) {
  files.MakeFolder("empty");
  browser::Form2& browser = Open(files.Path("empty"));
  browser.Toolbar1.ClickButton(5);
  EXPECT_TRUE(Entries().isEmpty());
  EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(ListingTest, RefreshShowsFilesCreatedOrRemovedSinceTheLastListing) {
  browser::Form2& browser = Open(items);
  files.MakeFile("items/B2.zif", "x");
  std::filesystem::remove(files.path() / "items" / "A.itm");
  browser.Toolbar1.ClickButton(6);
  EXPECT_EQ(browser.lstFiles.Texts(), QStringList({"b.zif", "B2.zif", "c.ITM"}));
}

TEST_F(ListingTest, RefreshSeesAVolumeMountedSinceTheLastListing) {
  files.MakeFolder("stick");
  browser::Form2& browser = Open(items);
  mounts += MountLine(files.Path("stick"), "/dev/fake-stick");
  browser.Toolbar1.ClickButton(6);
  EXPECT_EQ(Entries().back(), "Drive:" + files.Path("stick"));
}

TEST_F(ListingTest, IconViewButtonsListWhileTheOtherIconViewIsSet) {
  browser::Form2& browser = Open(items);
  const struct {
    int button, listings, view, arrange;
  } steps[] = {
      {1, 2, ListView::kLargeIcons, ListView::kArrangeTop},  // from the list view: twice
      {1, 1, ListView::kLargeIcons, ListView::kArrangeTop},
      {2, 1, ListView::kSmallIcons, ListView::kArrangeTop},
      {3, 1, ListView::kList, ListView::kArrangeLeft},
      {2, 2, ListView::kSmallIcons, ListView::kArrangeTop},
      {6, 1, ListView::kSmallIcons, ListView::kArrangeTop},
      {4, 0, ListView::kSmallIcons, ListView::kArrangeTop},  // the separator
  };
  for (const auto& step : steps) {
    const int before = browser.ListingsRun();
    browser.Toolbar1.ClickButton(step.button);
    EXPECT_EQ(browser.ListingsRun() - before, step.listings) << "button " << step.button;
    EXPECT_EQ(browser.ListView1.View(), step.view) << "button " << step.button;
    EXPECT_EQ(browser.ListView1.Arrange(), step.arrange) << "button " << step.button;
    EXPECT_EQ(Entries().size(), 6 + DriveEntries().size());
  }
}

TEST_F(ListingTest, AFolderRemovedSinceItWasListedKeepsTheListingWithAMessage) {
  files.MakeFolder("items/gone");
  browser::Form2& browser = Open(files.Path("items/gone"));
  const QStringList before = Entries();
  std::filesystem::remove(files.path() / "items" / "gone");
  browser.Toolbar1.ClickButton(6);
  EXPECT_EQ(Entries(), before);
  EXPECT_EQ(browser.Caption(), "Open - " + files.Path("items/gone"));
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Calls()[0].text, "Error: Cannot list the folder " + files.Path("items/gone") +
                                       QChar(13) + "No such file or directory");
  // Still usable: up one folder lists the parent.
  Press(Qt::Key_Backspace);
  EXPECT_EQ(browser.Caption(), "Open - " + items);
}

TEST_F(ListingTest, AFolderRemovedWhileShownKeepsItsListingOnEveryButtonThatLists) {
  const struct {
    int button, view;
  } clicks[] = {
      {1, ListView::kLargeIcons},  // from the list view: two listings, one message
      {2, ListView::kSmallIcons},
      {3, ListView::kList},
      {5, ListView::kList},  // the switch
      {6, ListView::kList},  // Refresh
  };
  for (const auto& click : clicks) {
    files.MakeFile("items/gone/kept.itm", "x");
    browser::Form2& browser = Open(files.Path("items/gone"));
    const QStringList before = Entries();
    std::filesystem::remove_all(files.path() / "items" / "gone");
    const int messages = boxes.Count();
    browser.Toolbar1.ClickButton(click.button);
    EXPECT_EQ(Entries(), before) << "button " << click.button;
    EXPECT_EQ(browser.ListView1.View(), click.view) << "button " << click.button;
    EXPECT_EQ(browser.Caption(), "Open - " + files.Path("items/gone")) << "button " << click.button;
    EXPECT_EQ(boxes.Count() - messages, 1) << "button " << click.button;
  }
}

TEST_F(ListingTest, TheListFillsTheClientAreaAboveATallnessOf1000Twips) {
  browser::Form2& browser = Open(items);
  const int left = browser.ListView1.Left(), top = browser.ListView1.Top();
  browser.Move(0, 0, 6000, 6000);
  browser.Resize();
  EXPECT_EQ(browser.ListView1.Width(), browser.ClientWidth());
  EXPECT_EQ(browser.ListView1.Height(), browser.ClientHeight() - top);
  const int tallHeight = browser.ListView1.Height();
  browser.Move(0, 0, 4500, 990);
  browser.Resize();
  EXPECT_EQ(browser.ListView1.Width(), browser.ClientWidth());
  EXPECT_EQ(browser.ListView1.Height(), tallHeight);
  EXPECT_EQ(browser.ListView1.Left(), left);
  EXPECT_EQ(browser.ListView1.Top(), top);
}

TEST_F(ListingTest, TheWindowIsAsDesigned) {
  browser::Form2& browser = Open(items);
  const struct {
    int index;
    platform::Toolbar::ButtonStyle style;
    const char* key;
    const char* tip;
  } buttons[] = {
      {1, platform::Toolbar::ButtonStyle::Button, "Large Icons", "Large Icons"},
      {2, platform::Toolbar::ButtonStyle::Button, "Small Icons", "Small Icons"},
      {3, platform::Toolbar::ButtonStyle::Button, "List", "List"},
      {4, platform::Toolbar::ButtonStyle::Separator, "", ""},
      {5, platform::Toolbar::ButtonStyle::Check, "Show Drives and Folders", "Show Drives and Folders"},
      {6, platform::Toolbar::ButtonStyle::Button, "Refresh", "Refresh"},
      {7, platform::Toolbar::ButtonStyle::Button, "Prev Dir", "Previous Directory (Backspace)"},
  };
  ASSERT_EQ(browser.Toolbar1.ButtonCount(), 7);
  for (const auto& b : buttons) {
    const auto& spec = browser.Toolbar1.Button(b.index);
    EXPECT_EQ(spec.style, b.style) << b.index;
    EXPECT_EQ(spec.key, b.key) << b.index;
    EXPECT_EQ(spec.toolTip, b.tip) << b.index;
    EXPECT_EQ(spec.icon.isNull(), b.style == platform::Toolbar::ButtonStyle::Separator) << b.index;
  }
  EXPECT_EQ(browser.Left(), 1560);
  EXPECT_EQ(browser.Top(), 1470);
  EXPECT_EQ(browser.Width(), 4695);
  EXPECT_EQ(browser.Height(), 5325);
  EXPECT_EQ(browser.ListView1.Top(), 450);
  for (const char* key : {"LastDir", "File", "Drive", "Item", "Dir"}) {
    EXPECT_GE(browser.ImageList2.IndexOf(key), 0) << key;
  }
  EXPECT_EQ(browser.ImageList2.PictureSize(), QSize(32, 32));
  EXPECT_EQ(browser.ImageList3.PictureSize(), QSize(16, 16));
}

}  // namespace
}  // namespace browser_test
