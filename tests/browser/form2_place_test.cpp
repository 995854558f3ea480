#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <filesystem>

#include "browser/browser_place.h"

#include "browser_fixture.h"

namespace browser_test {
namespace {

constexpr const char* kDesignPlace =
    "FileWindowTop= 98\r\nFileWindowLeft= 104\r\nFileWindowHeight= 355\r\nFileWindowWidth= 313\r\n";

class PlaceTest : public BrowserTest {
 protected:
  void SetUp() override {
    BrowserTest::SetUp();
    files.MakeFolder("items");
  }
  browser::Form2& OpenBrowser() { return Open(files.Path("items")); }

  // A settings file and the place, in twips, the browser takes from it.
  struct PlaceCase {
    const char* name;
    std::string file;
    int top, left, height, width;
  };
  browser::Form2& OpenBrowserWith(const PlaceCase& c) {
    WritePlaceFile(c.file);
    browser::Form2& browser = OpenBrowser();
    EXPECT_EQ(browser.Top(), c.top) << c.name;
    EXPECT_EQ(browser.Left(), c.left) << c.name;
    EXPECT_EQ(browser.Height(), c.height) << c.name;
    EXPECT_EQ(browser.Width(), c.width) << c.name;
    return browser;
  }
  void UnloadBrowser() {
    form().UnloadForm();
    platform::testing::FlushDeferredDeletes();
  }
};

TEST_F(PlaceTest, WithoutAFileTheDesignPlaceAndUnloadingCreatesTheFile) {
  ASSERT_FALSE(std::filesystem::exists(PlaceFile().toStdString()));
  OpenBrowser();
  EXPECT_FALSE(std::filesystem::exists(PlaceFile().toStdString()));  // reading creates nothing
  UnloadBrowser();
  EXPECT_EQ(ReadPlaceFile(), kDesignPlace);
  EXPECT_FALSE(Loaded());
}

TEST_F(PlaceTest, TheFileMovesTheWindowAtLoad) {
  const PlaceCase cases[] = {
      {"all four, reversed and in capitals",
       "FILEWINDOWWIDTH= 350\r\nfilewindowheight= 400\r\nFileWindowLeft= 30\r\nFileWindowTop= 20\r\n",
       300, 450, 6000, 5250},
      {"a doubled key", "FileWindowTop= 20\r\nFileWindowTop= 40\r\n", 600, 1560, 5325, 4695},
      {"an empty value stops the reading", "FileWindowTop=\r\nFileWindowLeft= 30\r\n", 1470, 1560,
       5325, 4695},
      {"beyond the screen's edge, and a fraction", "FileWindowLeft=-5\r\nFileWindowTop= 5.6\r\n",
       75 /* 84 twips: the pixel it falls on */, -75, 5325, 4695},
      {"a size the window refuses stops the reading",
       "FileWindowHeight=-10\r\nFileWindowTop= 20\r\n", 1470, 1560, 5325, 4695},
  };
  for (const PlaceCase& c : cases) OpenBrowserWith(c);
}

TEST_F(PlaceTest, AfterABadLineUnloadingRewritesTheWholeFile) {
  WritePlaceFile("FileWindowTop=\r\nFileWindowLeft= 30\r\n");
  OpenBrowser().Move(-750, 1500);
  UnloadBrowser();
  EXPECT_EQ(ReadPlaceFile(),
            "FileWindowTop= 100\r\nFileWindowLeft=-50\r\nFileWindowHeight= 355\r\nFileWindowWidth= 313\r\n");
  OpenBrowser();
  EXPECT_EQ(form().Left(), -750);  // restored partly off the screen
}

// Whatever the file holds, the browser opens within the screen (800 x 800
// pixels offscreen) with its title bar on it, and an unchanged close
// stores the place it was shown at.
TEST_F(PlaceTest, ValuesBeyondReachShowAReachableBrowserAndStoreWhatWasShown) {
  const PlaceCase cases[] = {
      {"no size", "FileWindowHeight= 0\r\nFileWindowWidth= 0\r\n", 1470, 1560, 2250, 3000},
      {"a huge size", "FileWindowTop= 10\r\nFileWindowLeft= 10\r\nFileWindowHeight= 1000000\r\n"
                      "FileWindowWidth= 1000000\r\n", 150, 150, 12000, 12000},
      {"the largest size the window takes", "FileWindowHeight= 16777215\r\nFileWindowWidth= 16777215\r\n",
       1470, 1560, 12000, 12000},
      {"far above and left", "FileWindowTop=-100000\r\nFileWindowLeft=-100000\r\n", 0, -2445, 5325,
       4695},
      {"far below and right", "FileWindowTop= 5000\r\nFileWindowLeft= 9000\r\n", 11100, 9750, 5325,
       4695},
  };
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  for (const PlaceCase& c : cases) {
    browser::Form2& browser = OpenBrowserWith(c);
    browser.Show();
    EXPECT_TRUE(browser.Visible()) << c.name;
    const QRect window = browser.Window()->geometry();
    EXPECT_LE(window.width(), screen.width()) << c.name;
    EXPECT_LE(window.height(), screen.height()) << c.name;
    // The title bar and the toolbar: their top edge, and 150 px of their
    // width, on the screen.
    const QRect shown = browser.Window()->frameGeometry();
    const QRect titleBar = QRect(shown.left(), shown.top(), shown.width(), 60).intersected(screen);
    EXPECT_EQ(titleBar.top(), shown.top()) << c.name;
    EXPECT_EQ(titleBar.height(), 60) << c.name;
    EXPECT_GE(titleBar.width(), 150) << c.name;

    const std::string stored = browser::FormatBrowserPlace(
        {float(browser.Top()), float(browser.Left()), float(browser.Height()), float(browser.Width())});
    UnloadBrowser();
    EXPECT_EQ(ReadPlaceFile(), stored) << c.name;
  }
}

TEST_F(PlaceTest, AMinimisedOrMaximisedBrowserSavesItsNormalPlace) {
  for (const auto state : {platform::WindowState::Minimized, platform::WindowState::Maximized}) {
    browser::Form2& browser = OpenBrowser();
    browser.Move(1500, 1500, 4500, 4500);
    browser.Show();
    const std::string normal = browser::FormatBrowserPlace(
        {float(browser.Top()), float(browser.Left()), float(browser.Height()), float(browser.Width())});
    browser.SetWindowState(state);
    UnloadBrowser();
    EXPECT_EQ(ReadPlaceFile(), normal) << static_cast<int>(state);
    EXPECT_TRUE(normal.starts_with("FileWindowTop= 100\r\nFileWindowLeft= 100\r\n"));
  }
}

TEST_F(PlaceTest, AFolderThatCannotBeWrittenIsReportedAndTheBrowserStillUnloads) {
  config.MakeFile("blocked", "a file where the settings folder should be");
  qputenv("XDG_CONFIG_HOME", config.Path("blocked").toUtf8());
  OpenBrowser();
  UnloadBrowser();
  EXPECT_FALSE(Loaded());
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_TRUE(boxes.Calls()[0].text.startsWith(
      "Error: Cannot save the browser's place in " + config.Path("blocked") +
      "/quorvelin-item-editor/ZOLV.ini" + QChar(13)))
      << boxes.Calls()[0].text.toStdString();
}

}  // namespace
}  // namespace browser_test
