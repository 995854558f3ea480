#include "editor/browser_link.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QDir>
#include <filesystem>

#include "browser/browser_place.h"
#include "browser_fixture.h"
#include "editor/form1.h"
#include "platform/testing/service_recorders.h"
#include "platform/system_path.h"
#include "record/item_files.h"

namespace browser_test {
namespace {

using platform::WindowState;

// The editor window with its browser, over the fixture's folders.
class BrowserLinkTest : public BrowserTest {
 protected:
  void SetUp() override {
    BrowserTest::SetUp();
    files.MakeFolder("items");
    ASSERT_TRUE(QDir::setCurrent(files.Path("items")));
  }
  void TearDown() override {
    editor_.reset();
    platform::testing::FlushDeferredDeletes();
    BrowserTest::TearDown();
  }
  editor::Form1& StartEditor() {
    editor_ = std::make_unique<editor::Form1>(QString());
    editor_->Load();
    editor_->Show();  // the first resize loads the browser
    return *editor_;
  }
  browser::Form2* Browser() { return editor::LoadedBrowser(*editor_); }
  // Runs the event loop until the unseen browser's listing has come back.
  void AwaitFirstListing() {
    const QDeadlineTimer deadline(10000);
    while (Browser()->ListingPending() && !deadline.hasExpired()) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    ASSERT_FALSE(Browser()->ListingPending());
  }

  std::unique_ptr<editor::Form1> editor_;
  platform::testing::EndRecorder ends;
  platform::testing::BeepCounter beeps;
};

TEST_F(BrowserLinkTest, TheEditorsFirstResizeLoadsTheBrowserUnseenAndItListsAfterwards) {
  files.MakeFile("items/Axe.itm", "x");
  StartEditor();
  ASSERT_NE(Browser(), nullptr);
  EXPECT_FALSE(Browser()->Visible());
  // The folder is read in the background: the editor's first showing does
  // not wait for it.
  EXPECT_EQ(Browser()->ListingsRun(), 0);
  AwaitFirstListing();
  EXPECT_FALSE(Browser()->Visible());
  EXPECT_EQ(Browser()->ListingsRun(), 1);
  EXPECT_EQ(Browser()->Caption(), "Open - " + files.Path("items"));
  EXPECT_EQ(Browser()->lstFiles.Texts(), QStringList{"Axe.itm"});
  EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(BrowserLinkTest, MinimisingTheEditorHidesAVisibleBrowserAndRestoringShowsIt) {
  editor::Form1& editor = StartEditor();
  editor.ShowBrowser();
  ASSERT_TRUE(Browser()->Visible());
  editor.SetWindowState(WindowState::Minimized);
  EXPECT_FALSE(Browser()->Visible());
  EXPECT_EQ(editor.BrowserHiddenByMinimise, 1);
  editor.SetWindowState(WindowState::Normal);
  EXPECT_TRUE(Browser()->Visible());
  EXPECT_EQ(editor.BrowserHiddenByMinimise, 0);
}

TEST_F(BrowserLinkTest, AHiddenBrowserStaysHiddenAroundAMinimise) {
  editor::Form1& editor = StartEditor();
  editor.SetWindowState(WindowState::Minimized);
  editor.SetWindowState(WindowState::Normal);
  EXPECT_FALSE(Browser()->Visible());
}

TEST_F(BrowserLinkTest, OpenShowsTheBrowserWithItsListingAndRestoresItWithoutListingAgain) {
  files.MakeFile("items/Axe.itm", "x");
  for (const bool listedBeforeOpen : {true, false}) {
    editor::Form1& editor = StartEditor();
    if (listedBeforeOpen) AwaitFirstListing();
    editor.ShowBrowser();
    browser::Form2& browser = *Browser();
    EXPECT_TRUE(browser.Visible());
    EXPECT_FALSE(browser.ListingPending());
    EXPECT_EQ(browser.Caption(), "Open - " + files.Path("items"));
    EXPECT_EQ(browser.ListView1.ItemText(1), "Axe.itm");  // after ".."
    browser.SetWindowState(WindowState::Minimized);
    editor.ShowBrowser();
    platform::testing::ProcessEvents();  // what the background reading posted
    EXPECT_EQ(browser.State(), WindowState::Normal);
    EXPECT_EQ(browser.ListingsRun(), 1) << "listed before Open: " << listedBeforeOpen;
    EXPECT_EQ(ends.Count(), 0);  // modeless: the editor goes on
  }
}

TEST_F(BrowserLinkTest, OpenAfterTheUserClosedTheBrowserLoadsItAfreshAtItsSavedPlace) {
  editor::Form1& editor = StartEditor();
  editor.ShowBrowser();
  Browser()->Toolbar1.ClickButton(5);  // switch off
  Browser()->Toolbar1.ClickButton(1);  // large icons
  Browser()->Move(1500, 1500);
  Browser()->UnloadForm();  // as its close box does
  platform::testing::FlushDeferredDeletes();
  EXPECT_EQ(Browser(), nullptr);
  editor.ShowBrowser();
  ASSERT_NE(Browser(), nullptr);
  EXPECT_TRUE(Browser()->Visible());
  EXPECT_EQ(Browser()->Left(), 1500);
  EXPECT_EQ(Browser()->ListView1.View(), platform::ListView::kList);
  EXPECT_EQ(Browser()->ShowDrivesAndFolders, -1);
}

TEST_F(BrowserLinkTest, ClosingAMinimisedEditorShowsAndUnloadsTheBrowserWritingItsPlace) {
  editor::Form1& editor = StartEditor();
  editor.ShowBrowser();
  browser::Form2& browser = *Browser();
  browser.Move(3000, 1500);
  const std::string place = browser::FormatBrowserPlace(
      {float(browser.Top()), float(browser.Left()), float(browser.Height()), float(browser.Width())});
  editor.SetWindowState(WindowState::Minimized);
  editor.UnloadForm();  // as the editor's close box does
  EXPECT_EQ(ReadPlaceFile(), place);
  EXPECT_TRUE(place.starts_with("FileWindowTop= 100\r\nFileWindowLeft= 200\r\n"));
  EXPECT_EQ(editor.BrowserHiddenByMinimise, 0);
  EXPECT_EQ(ends.Count(), 1);
}

TEST_F(BrowserLinkTest, EndingWithoutUnloadingTheBrowserLeavesThePlaceFileAsItWas) {
  WritePlaceFile("FileWindowTop= 7\r\n");
  StartEditor().ShowBrowser();
  Browser()->Move(3000, 3000);
  editor_.reset();  // the program ends: no handler runs
  platform::testing::FlushDeferredDeletes();
  EXPECT_EQ(ReadPlaceFile(), "FileWindowTop= 7\r\n");
}

TEST_F(BrowserLinkTest, AClickOnAnItemReplacesTheEditorsRecordAtOnce) {
  record::ItemHex hex;
  hex.PutHexByte(125, "41");  // identified name "A..."
  hex.PutHexByte(126, "00");
  ASSERT_TRUE(record::SaveItmFile(files.StdPath("items/Axe.itm"), hex).ok);
  hex.PutHexByte(125, "42");
  ASSERT_TRUE(record::SaveItmFile(files.StdPath("items/bad\xff\xfe.itm"), hex).ok);
  files.MakeFile("items/short.zif", "too short");
  editor::Form1& editor = StartEditor();
  AwaitFirstListing();
  editor.Text_iName.SetText("edited, not saved");

  browser::Form2& browser = *Browser();
  auto click = [&browser](const QString& name) {
    for (int i = 0; i < browser.ListView1.ItemCount(); ++i) {
      if (browser.ListView1.ItemText(i) == name) browser.ListView1.ClickItem(i);
    }
  };
  click("Axe.itm");
  EXPECT_EQ(editor.Text_iName.Text(), "A");
  EXPECT_TRUE(browser.Visible() == false && editor::LoadedBrowser(editor) == &browser);
  click(platform::PathFromSystem("bad\xff\xfe.itm"));  // the very file, by its bytes
  EXPECT_EQ(editor.ItemHex.Text(), hex.Text());
  EXPECT_EQ(editor.Text_iName.Text(), "B");

  click("short.zif");
  EXPECT_EQ(editor.Text_iName.Text(), "FileLenght Error");
  EXPECT_EQ(beeps.Count(), 1);
  EXPECT_EQ(editor.ItemHex.Text(), hex.Text());
}

}  // namespace
}  // namespace browser_test
