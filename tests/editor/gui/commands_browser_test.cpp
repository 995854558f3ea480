#include <QDir>
#include <QFile>
#include <functional>

#include "browser/browser_place.h"
#include "browser/form2.h"
#include "editor/browser_link.h"
#include "editor_fixture.h"

namespace editor::testing {
namespace {

QString PlaceFile() { return platform::SettingsFolder() + "/ZOLV.ini"; }

QByteArray ReadPlaceFile() {
  QFile file(PlaceFile());
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WritePlaceFile(const QByteArray& text) {
  ASSERT_TRUE(QDir().mkpath(platform::SettingsFolder()));
  QFile file(PlaceFile());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text);
}

// The editor shown, so that its first resize has loaded the browser unseen.
class BrowserCommandTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    ASSERT_TRUE(QDir::setCurrent(temp_.path()));  // the browser lists this folder
  }
  Form1& StartShown() {
    Form1& f = Start();
    f.Show();
    return f;
  }
  browser::Form2* Browser() { return LoadedBrowser(form()); }
};

TEST_F(BrowserCommandTest, OpenBringsAMinimisedBrowserBackWithoutListingAgain) {
  Form1& f = StartShown();
  ASSERT_NE(Browser(), nullptr);
  f.Toolbar1.ClickButton(1);
  Browser()->SetWindowState(platform::WindowState::Minimized);
  const int listings = Browser()->ListingsRun();
  f.mnuOpen.Trigger();
  EXPECT_TRUE(Browser()->Visible());
  EXPECT_EQ(Browser()->State(), platform::WindowState::Normal);
  EXPECT_EQ(Browser()->ListingsRun(), listings);
  EXPECT_TRUE(f.Visible()) << "both windows stay usable";
}

struct ExitCase {
  const char* name;
  std::function<void(Form1&)> exit;
  bool storesThePlace;
};
void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

class ExitTest : public BrowserCommandTest, public ::testing::WithParamInterface<ExitCase> {};

// The place file as it stands when the program ends.
TEST_P(ExitTest, MenuExitStoresTheBrowsersPlaceFirstToolbarExitDoesNot) {
  const QByteArray old = "FileWindowTop= 7\r\n";
  WritePlaceFile(old);
  Form1& f = StartShown();
  f.mnuOpen.Trigger();
  ASSERT_NE(Browser(), nullptr);
  Browser()->Move(3000, 1500);
  const browser::Form2& moved = *Browser();
  const std::string place = browser::FormatBrowserPlace(
      {float(moved.Top()), float(moved.Left()), float(moved.Height()), float(moved.Width())});

  QByteArray atTheEnd;
  int ends = 0;
  platform::SetProgramEnder([&] {
    ++ends;
    atTheEnd = ReadPlaceFile();
  });
  GetParam().exit(f);
  platform::SetProgramEnder([] {});  // nothing may end the test program

  EXPECT_EQ(ends, 1);
  EXPECT_EQ(atTheEnd.toStdString(), GetParam().storesThePlace ? place : old.toStdString());
  EXPECT_EQ(Browser() == nullptr, GetParam().storesThePlace) << "unloaded only by the menu";
}

INSTANTIATE_TEST_SUITE_P(
    BothExits, ExitTest,
    ::testing::Values(ExitCase{"Menu", [](Form1& f) { f.mnuExit.Trigger(); }, true},
                      ExitCase{"Toolbar", [](Form1& f) { f.Toolbar1.ClickButton(10); }, false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace editor::testing
