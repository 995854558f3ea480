#include "browser/place_bounds.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "temp_folder.h"

namespace browser {
namespace {

// A 1280 x 1024 screen with a 30 px panel along its top, and a second
// 800 x 600 screen to its right; twips.
constexpr ScreenArea kMain{0, 450, 19200, 14910};
constexpr ScreenArea kSecond{19200, 0, 12000, 9000};
constexpr BrowserPlace kDesign{1470, 1560, 5325, 4695};

struct BoundCase {
  const char* what;
  BrowserPlace place;
  std::vector<ScreenArea> areas;
  BrowserPlace bound;
};

void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.what; }

class BoundPlaceTest : public ::testing::TestWithParam<BoundCase> {};

TEST_P(BoundPlaceTest, KeepsTheWindowWithinReach) {
  const BoundCase& c = GetParam();
  const BrowserPlace got = BoundPlace(c.place, c.areas);
  EXPECT_FLOAT_EQ(got.top, c.bound.top);
  EXPECT_FLOAT_EQ(got.left, c.bound.left);
  EXPECT_FLOAT_EQ(got.height, c.bound.height);
  EXPECT_FLOAT_EQ(got.width, c.bound.width);
}

INSTANTIATE_TEST_SUITE_P(
    Places, BoundPlaceTest,
    ::testing::Values(
        BoundCase{"the design place stays", kDesign, {kMain}, kDesign},
        BoundCase{"no size grows to the least", {1470, 1560, 0, 0}, {kMain}, {1470, 1560, 2250, 3000}},
        BoundCase{"a huge size shrinks to the screen and moves onto it",
                  {150, 150, 15e6f, 15e6f}, {kMain}, {450, 150, 14910, 19200}},
        BoundCase{"above and left of the screen: the title bar comes back",
                  {-1.5e6f, -1.5e6f, 5325, 4695}, {kMain}, {450, -2445, 5325, 4695}},
        BoundCase{"below and right of the screen: the title bar comes back",
                  {75000, 135000, 5325, 4695}, {kMain}, {14460, 16950, 5325, 4695}},
        BoundCase{"partly off the left, right and bottom edges stays",
                  {14000, -2000, 5325, 4695}, {kMain}, {14000, -2000, 5325, 4695}},
        BoundCase{"a top edge above the screen comes down to it",
                  {300, 1560, 5325, 4695}, {kMain}, {450, 1560, 5325, 4695}},
        BoundCase{"a screen smaller than the least size holds the whole window",
                  {0, 0, 0, 0}, {{0, 0, 1500, 1200}}, {0, 0, 1200, 1500}},
        BoundCase{"on the second screen stays there", {1000, 20000, 5325, 4695},
                  {kMain, kSecond}, {1000, 20000, 5325, 4695}},
        BoundCase{"below the second screen goes to the nearer one", {12000, 25000, 5325, 4695},
                  {kMain, kSecond}, {8100, 25000, 5325, 4695}},
        BoundCase{"a screen that shows nothing is passed over", {-9000, 1560, 5325, 4695},
                  {{0, 0, 0, 0}, kMain}, {450, 1560, 5325, 4695}},
        BoundCase{"without a screen nothing changes", {-9000, 1560, 0, 0}, {},
                  {-9000, 1560, 0, 0}}));

// The reading rules decide which lines count; the bounds apply to what
// they leave.
TEST(LoadBoundedPlace, AppliesTheLinesThatCountThenBoundsTheResult) {
  browser_test::TempFolder folder;
  const struct {
    const char* what;
    std::string file;
    BrowserPlace place;
  } cases[] = {
      {"no file", "", kDesign},
      {"zero sizes", "FileWindowHeight= 0\r\nFileWindowWidth= 0\r\n", {1470, 1560, 2250, 3000}},
      {"a refused size stops the reading before a place off the screen",
       "FileWindowHeight=-10\r\nFileWindowTop=-99999\r\n", kDesign},
      {"a later key wins, then is bounded", "FileWindowTop= 20\r\nFILEWINDOWTOP=-99999\r\n",
       {450, 1560, 5325, 4695}},
      {"the largest size the window takes", "FileWindowWidth= 16777215\r\n",
       {1470, 1560, 5325, 19200}},
  };
  for (const auto& c : cases) {
    const std::string path = folder.Path("ZOLV.ini").toStdString();
    std::filesystem::remove(path);
    if (!c.file.empty()) std::ofstream(path, std::ios::binary) << c.file;
    const BrowserPlace got = LoadBoundedPlace(path, kDesign, {kMain});
    EXPECT_FLOAT_EQ(got.top, c.place.top) << c.what;
    EXPECT_FLOAT_EQ(got.left, c.place.left) << c.what;
    EXPECT_FLOAT_EQ(got.height, c.place.height) << c.what;
    EXPECT_FLOAT_EQ(got.width, c.place.width) << c.what;
  }
}

}  // namespace
}  // namespace browser
