#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/help_window.h"
#include "platform/testing/modal_script.h"
#include "platform/testing/user_input.h"
#include "test_form.h"

namespace platform::testing {
namespace {

// Help over a modal window takes keys as the window system delivers them
// (through its window, where Qt drops what a modal window blocks), and the
// modal window stays usable beside it.
struct HelpCase {
  const char* name;
  bool helpShownBeforeTheModalWindow;
};
void PrintTo(const HelpCase& c, std::ostream* out) { *out << c.name; }

class HelpOverModalWindow : public ::testing::TestWithParam<HelpCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (int line = 1; line <= 300; ++line) file.write(QByteArray::number(line) + " help\n");
    file.close();
    ASSERT_TRUE(ShowAndActivate(owner));
    close.Move(0, 0, 1200, 375);
  }
  void TearDown() override {
    help.hide();
    FlushDeferredDeletes();
  }

  int ScrolledTo() const { return help.findChild<QPlainTextEdit*>()->verticalScrollBar()->value(); }

  QTemporaryDir dir;
  const QString path = dir.filePath("Zolv.hlp");
  detail::HelpWindow& help = detail::TheHelpWindow();
  TestForm owner{"Form1"};
  TestForm about{"Form_About"};
  CommandButton close{about, "Command1", "OK"};
  ModalScript script;
};

TEST_P(HelpOverModalWindow, HelpScrollsWhileTheModalWindowStaysUsable) {
  if (GetParam().helpShownBeforeTheModalWindow) help.ShowFile(path);
  int scrolled = -1;
  bool aboutClosedByItsButton = false;
  close.Click = [&] {
    aboutClosedByItsButton = true;
    about.Hide();
  };
  script.Then([&](Form&) {
    if (!GetParam().helpShownBeforeTheModalWindow) help.ShowFile(path);
    ActivateWindow(&help);
    QTest::keyClick(help.windowHandle(), Qt::Key_End, Qt::ControlModifier);
    scrolled = ScrolledTo();
    ClickMouse(close);
    if (about.Visible()) about.Hide();  // the test goes on even when blocked
  });
  about.ShowModal();
  EXPECT_GT(scrolled, 0) << "help took no key while the modal window was up";
  EXPECT_TRUE(aboutClosedByItsButton) << "the modal window took no click beside help";
  EXPECT_TRUE(help.isVisible());
}

INSTANTIATE_TEST_SUITE_P(, HelpOverModalWindow,
                         ::testing::Values(HelpCase{"ShownFromTheModalWindow", false},
                                           HelpCase{"ShownBeforeTheModalWindow", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform::testing
