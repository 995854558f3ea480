#include <QTemporaryDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/help_window.h"
#include "platform/services.h"
#include "platform/testing/service_recorders.h"
#include "platform/testing/user_input.h"
#include "test_form.h"

namespace platform::testing {
namespace {

class SendKeysTest : public ::testing::Test {
 protected:
  SendKeysTest() { box.Move(0, 0, 3000, 285); }
  void SetUp() override { ASSERT_TRUE(ShowAndActivate(form)); }
  TestForm form;
  TextBox box{form, "box"};
};

TEST_F(SendKeysTest, KeysArriveAfterTheRunningHandlerReturns) {
  QList<int> keys;
  box.KeyPress = [&](int& code) { keys << code; };
  box.SetText("abc");
  box.LineEdit()->end(false);
  QStringList order;
  box.Change = [&] { order << box.Text(); };
  SendKeys("{BS}");
  order << "handler returned";
  EXPECT_TRUE(keys.isEmpty());
  ProcessEvents();
  EXPECT_EQ(keys, QList<int>{8}) << "the box's KeyPress sees a sent key like a typed one";
  EXPECT_EQ(order, (QStringList{"handler returned", "ab"}));
}

TEST_F(SendKeysTest, F1ReachesTheHelpKey) {
  HelpRecorder help;
  InstallHelpKey("/opt/editor/Zolv.hlp");
  SendKeys("{F1}");
  ProcessEvents();
  EXPECT_EQ(help.Paths(), QStringList{"/opt/editor/Zolv.hlp"});
}

TEST_F(SendKeysTest, UnknownNamesSendNothing) {
  int keys = 0;
  box.KeyPress = [&](int&) { ++keys; };
  SendKeys("{NOSUCHKEY}");
  ProcessEvents();
  EXPECT_EQ(keys, 0);
}

TEST_F(SendKeysTest, TypedF1AnywhereShowsTheHelpFile) {
  HelpRecorder help;
  InstallHelpKey("Zolv.hlp");
  PressKey(box, Qt::Key_F1);
  EXPECT_EQ(help.Paths(), QStringList{"Zolv.hlp"});
}

TEST(HelpWindow, ShowsTheFilesTextReadOnlyOrWhyItCannot) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Zolv.hlp");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("Help text\nline two\n");
  file.close();
  detail::HelpWindow& window = detail::TheHelpWindow();
  window.ShowFile(path);
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.Text(), "Help text\nline two\n");
  EXPECT_TRUE(window.findChild<QPlainTextEdit*>()->isReadOnly());
  window.ShowFile(dir.filePath("missing.hlp"));
  EXPECT_TRUE(window.Text().contains("missing.hlp"));
  window.hide();
}

}  // namespace
}  // namespace platform::testing
